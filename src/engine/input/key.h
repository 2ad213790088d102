#pragma once

#include <optional>
#include <string_view>

namespace corvane {

/// A key of the keyboard or a button of the mouse. Escape is also a phone's back key.
// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Enter, Escape, Tab, Backspace, Delete, Shift, Control, Alt, Left, Right, Up, Down,
    MouseLeft, MouseRight, MouseMiddle,
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::MouseMiddle) + 1;

/// By the enumerator's name in any case; a digit may stand alone ("1").
std::optional<Key> ParseKey(std::string_view name);

} // namespace corvane
