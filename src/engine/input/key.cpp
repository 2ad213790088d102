/*
 * Finds a key by counting on from the first enumerator of its run, so the letters, the digits, the
 * function keys and everything from Space on must keep their order in the enum.
 */
#include "engine/input/key.h"

#include "engine/core/strings.h"

#include <algorithm>
#include <array>

namespace corvane {
namespace {

constexpr int kFunctionKeyCount = 12;
// Each name stands at its key's distance from Space. With a name too few this still compiles, and
// the last entry is empty.
constexpr std::array<std::string_view, kKeyCount - static_cast<int>(Key::Space)> kNamesFromSpace{
    "space", "enter", "escape", "tab", "backspace", "delete",    "shift",      "control",
    "alt",   "left",  "right",  "up",  "down",      "mouseleft", "mouseright", "mousemiddle"};

Key After(Key first, std::ptrdiff_t offset) {
    return static_cast<Key>(static_cast<int>(first) + offset);
}

} // namespace

std::optional<Key> ParseKey(std::string_view written) {
    const std::string name = Replace(ToLower(written), "digit", "");
    if (name == "none")
        return Key::None;
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
        return After(Key::A, name[0] - 'a');
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return After(Key::Digit0, name[0] - '0');
    // "f5" counts four on from F1; "f13" is out of range, goes on to the names and finds nothing.
    if (const int number = name.starts_with('f') ? ParseInt(name.substr(1)).value_or(0) : 0;
        number >= 1 && number <= kFunctionKeyCount)
        return After(Key::F1, number - 1);
    if (const auto* found = std::ranges::find(kNamesFromSpace, name); found != kNamesFromSpace.end())
        return After(Key::Space, found - kNamesFromSpace.begin());
    return std::nullopt;
}

} // namespace corvane
