#pragma once

#include "art/sound/synthesiser.h"

#include <string>

namespace corvane::art {

/// A line for the speech synthesiser, and how it is said.
struct Speech {
    std::string text;
    bool woman = false;
    /// The mean pitch in hertz; 0 keeps the voice's own.
    float pitch = 0;
    float speed = 1;
};

/// Speaks through the flite program; nothing when it is not installed or fails.
std::optional<Samples> Speak(const Speech& speech);

} // namespace corvane::art
