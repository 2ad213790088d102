#pragma once

// All that the file of a feature needs; docs/server.md shows one.

#include "network/wire/commands.h"
#include "server/core/server.h"
#include "server/core/tables.h"
