#pragma once

#include <string>

namespace corvane {

/// A folder of this process's own, removed when it ends. The game's persistent folder is "data" inside it.
const std::string& ScratchFolder();

} // namespace corvane
