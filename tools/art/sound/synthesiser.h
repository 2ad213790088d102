#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace corvane::art {

inline constexpr int kSampleRate = 44100;

/// Mono sound at kSampleRate, with full scale at 1.
using Samples = std::vector<float>;

enum class Wave { Noise, Crackle, Sine, Triangle, Saw, Square, Metal, Pad };

/// A frequency in hertz that glides from the start of a strike to its end; 0 switches its stage off.
struct Sweep {
    float from = 0;
    float to = 0;
};

/// The filters that a sound passes, in this order.
struct Filters {
    Sweep highpass;
    Sweep bandpass;
    Sweep lowpass;
    float resonance = 0.7F;
};

/// One strike of an oscillator: it swells, holds, and dies away by the end of its length.
struct Strike {
    Wave wave = Wave::Noise;
    Sweep pitch{440, 440};
    float length = 0.2F;
    float attack = 0.001F;
    float hold = 0;
    /// How sharply the sound dies away: 1 is a straight line, higher is more percussive.
    float curve = 4;
    Filters filters;
};

/// Renders one strike with its peak at full scale, so that gains compare across waves and filters.
Samples Render(const Strike& strike, std::uint32_t seed);

/// Adds a sound into a mix at a time in seconds, lengthening the mix as needed.
void MixInto(Samples& mix, const Samples& sound, float at, float gain);

void Filter(Samples& sound, const Filters& filters);
/// Saturates the sound; 1 is gentle, 5 is harsh.
void Drive(Samples& sound, float amount);
/// Adds repeats that grow duller and quieter by `feedback` each time.
void Echo(Samples& sound, float delay, float feedback);
/// Adds the tail of a room that rings for `seconds`.
void Reverberate(Samples& sound, float seconds, float wet);
/// Folds everything after `seconds` back onto the start, so that the sound repeats without a seam.
void FoldIntoLoop(Samples& sound, float seconds);
/// Drops the inaudible end and fades out what is left of it.
void TrimTail(Samples& sound);

/// The level of the loudest twentieth of a second, in decibels below full scale.
float Loudness(const Samples& sound);
/// Brings the sound to a loudness, rounding off the peaks that would clip.
void MatchLoudness(Samples& sound, float decibels);

/// The frequency of a note such as "A4", "C#3" or "Eb2".
std::optional<float> NoteFrequency(std::string_view note);

} // namespace corvane::art
