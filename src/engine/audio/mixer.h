#pragma once

#include "engine/core/maths.h"

#include <string_view>

/// The sound card. While it is closed every call does nothing, and buffers and voices are 0.
namespace corvane::Mixer {

/// 16-bit samples, channels interleaved.
struct Samples {
    std::string_view bytes;
    unsigned channels = 1;
    unsigned rate = 0;

    std::size_t frameCount() const { return bytes.size() / (2 * channels); }
};

struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    bool loops = false;
    /// Where the sound comes from as the listener sees it: a unit vector, or zero for "inside the head".
    Vec3 direction{0};
};

/// Must come before the first sound is loaded. A machine without a sound card stays closed.
void Open();
void Close();

unsigned Upload(const Samples& samples);
/// Gives 0 when every voice is busy.
unsigned StartVoice(unsigned buffer, float offsetSeconds, const VoiceSettings& settings);
void AdjustVoice(unsigned voice, const VoiceSettings& settings);
void StopVoice(unsigned voice);

} // namespace corvane::Mixer
