#pragma once

#include "art/sound/synthesiser.h"

#include <string>

namespace corvane::art {

/// The bytes of a 16-bit mono WAV file.
std::string EncodeWav(const Samples& sound);

} // namespace corvane::art
