/*
 * Converts between bytes and their written form for tests. Hex eats its literal from the front,
 * taking a blank, a quoted run or a pair of digits at a time, and throws std::invalid_argument at
 * whatever is none of these.
 */
#include "support/bytes.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <stdexcept>

namespace corvane {

Bytes Hex(std::string_view literal) {
    // The view is captured by reference and shrinks as it is read, so the message quotes the
    // unread rest: "05 0g" fails at "0g".
    const auto malformed = [&] { return std::invalid_argument(fmt::format("malformed bytes at \"{}\"", literal)); };
    Bytes bytes;
    while (!literal.empty()) {
        if (std::isspace(static_cast<unsigned char>(literal.front()))) {
            literal.remove_prefix(1);
        } else if (literal.front() == '\'') {
            const std::size_t close = literal.find('\'', 1);
            if (close == std::string_view::npos)
                throw malformed();
            bytes.insert(bytes.end(), literal.begin() + 1, literal.begin() + close);
            literal.remove_prefix(close + 1);
        } else {
            std::uint8_t byte = 0;
            // Both characters must be digits: for "5 1" the parse stops after the 5, short of the
            // pair's end.
            if (literal.size() < 2 ||
                std::from_chars(literal.data(), literal.data() + 2, byte, 16).ptr != literal.data() + 2)
                throw malformed();
            bytes.push_back(byte);
            literal.remove_prefix(2);
        }
    }
    return bytes;
}

std::string ToHex(ByteView bytes) {
    return fmt::format("{:02X}", fmt::join(bytes, " "));
}

Packet HexPacket(std::string_view literal, CommandId command) {
    return Packet(command, Hex(literal));
}

} // namespace corvane
