#pragma once

#include "network/wire/packet.h"

#include <string>

namespace corvane {

/// Bytes written out: pairs of hex digits, and 'quoted' characters as they stand. `Hex("0500 'ab' 00")`.
Bytes Hex(std::string_view literal);

/// The bytes as "05 00 61", for messages.
std::string ToHex(ByteView bytes);

/// A received packet with a literal body.
Packet HexPacket(std::string_view literal, CommandId command = 0);

} // namespace corvane
