#pragma once

#include "engine/core/object.h"

namespace corvane {

// The signal colours that the HUD's widgets share.
inline constexpr Color kSignalRed{1, 0, 0, 1};
inline constexpr Color kSignalGreen{0, 1, 0, 1};
inline constexpr Color kSignalBlue{0, 0, 1, 1};
inline constexpr Color kSignalYellow{1, 0.92f, 0.016f, 1};

/// A hit makes its marker and the hit points blink so often, each half of a blink lasting so long.
inline constexpr int kHitBlinks = 5;
inline constexpr float kHitBlinkSeconds = 0.1f;

/// Shows one object of a list and hides the others; an index outside it hides all.
inline void ShowOnly(std::span<const Ref<Object>> objects, int index) {
    for (int i = 0; i < std::ssize(objects); ++i)
        objects[i]->SetActive(i == index);
}

/// The tab of the weapon in hand stands out of its row.
inline void LiftTab(Object& tab, bool isSelected) {
    constexpr float kLift = 10;
    Vec3 position = tab.localPosition();
    position.y = isSelected ? kLift : 0;
    tab.SetLocalPosition(position);
}

} // namespace corvane
