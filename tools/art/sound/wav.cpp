/*
 * Writes a 44-byte header and then the samples as 16-bit integers, all through Append, which puts
 * the lowest byte first as WAV requires.
 */
#include "art/sound/wav.h"

#include <algorithm>
#include <cmath>

namespace corvane::art {
namespace {

void Append(std::string& bytes, std::size_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<char>(value >> (8 * i)));
    }
}

} // namespace

std::string EncodeWav(const Samples& sound) {
    constexpr std::size_t kHeaderRest = 36;
    constexpr std::size_t kFormatSize = 16;
    constexpr std::size_t kPcm = 1;
    constexpr std::size_t kChannels = 1;
    constexpr std::size_t kSampleSize = 2;
    constexpr float kFullScale = 32767;

    std::string bytes = "RIFF";
    // This size leaves out the first eight bytes of the file: three samples give 36 + 6 = 42.
    Append(bytes, kHeaderRest + sound.size() * kSampleSize, 4);
    bytes += "WAVEfmt ";
    Append(bytes, kFormatSize, 4);
    Append(bytes, kPcm, 2);
    Append(bytes, kChannels, 2);
    Append(bytes, kSampleRate, 4);
    Append(bytes, kSampleRate * kSampleSize, 4);
    Append(bytes, kSampleSize, 2);
    Append(bytes, kSampleSize * 8, 2);
    bytes += "data";
    Append(bytes, sound.size() * kSampleSize, 4);
    for (const float sample : sound) {
        // Clamping prevents wrap-around. Negative values keep their two's complement low bytes
        // through the cast: -0.5 becomes -16384, stored as 00 C0.
        Append(bytes, static_cast<std::size_t>(std::lround(std::clamp(sample, -1.F, 1.F) * kFullScale)), 2);
    }
    return bytes;
}

} // namespace corvane::art
