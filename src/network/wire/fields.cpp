/*
 * Fits text into fixed-width fields without splitting a UTF-8 character, and removes the zero
 * padding again.
 */
#include "network/wire/fields.h"

namespace corvane::wire_forms {
namespace {

bool ContinuesCharacter(char byte) {
    return (static_cast<std::uint8_t>(byte) & 0xC0) == 0x80;
}

} // namespace

void WritePadded(PacketWriter& writer, std::string_view text, std::size_t width) {
    std::size_t length = std::min(text.size(), width);
    // Six bytes holding two three-byte characters, cut to width 4, back up to 3, and one zero
    // follows.
    while (length > 0 && length < text.size() && ContinuesCharacter(text[length]))
        --length;
    writer.Write(BytesOf(text.substr(0, length)), Bytes(width - length));
}

std::string StripPadding(std::string text) {
    // For text of zeros alone, npos + 1 is 0, so everything goes.
    text.erase(text.find_last_not_of('\0') + 1);
    text.erase(0, text.find_first_not_of('\0'));
    return text;
}

} // namespace corvane::wire_forms
