/*
 * Builds sounds from mathematical waves and shapes them in place. Render runs an oscillator
 * through the filters and the envelope to make one strike, and MixInto lays strikes over each
 * other in a longer buffer. Drive, Echo and Reverberate then colour a sound, the last two
 * lengthening it to hold their tails. FoldIntoLoop and TrimTail settle where it ends, and
 * MatchLoudness sets its level, with a soft ceiling on the peaks. Randomness comes only from the
 * seed given to Render, so equal arguments give equal sounds.
 */
#include "art/sound/synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace corvane::art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kRate = kSampleRate;
/// One decibel under full scale, which leaves room for a player's resampling.
constexpr float kCeiling = 0.89F;
constexpr float kKnee = 0.6F;
/// Filters are retuned once per this many samples.
constexpr std::size_t kTuningBlock = 16;

// Rounds to the nearest sample and treats negative times as 0, so 0.2 seconds are 8820 samples.
std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.F) * kRate));
}

float Fraction(std::size_t part, std::size_t whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

float Peak(const Samples& sound) {
    float peak = 0;
    for (const float sample : sound) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

// Silence is left alone, as there is no peak to divide by.
void Normalise(Samples& sound) {
    if (const float peak = Peak(sound); peak > 0) {
        for (float& sample : sound) {
            sample /= peak;
        }
    }
}

/// Turns a running phase into samples of one wave.
class Oscillator {
public:
    // The final | 1 keeps the state from being 0, a value that the shifts in Random would never
    // leave.
    Oscillator(Wave wave, std::uint32_t seed) : wave_(wave), random_(seed * 2654435761U | 1U) {}

    float Next(float frequency) {
        const float step = frequency / kRate;
        phase_ += static_cast<double>(step);
        switch (wave_) {
        case Wave::Noise: return Random();
        // The first draw falls below step with a probability of about step, so the frequency is
        // the mean number of clicks per second: 441 Hz fires on about one sample in a hundred.
        case Wave::Crackle: return std::abs(Random()) < step ? Random() : 0;
        case Wave::Sine: return Sine(1);
        // The offset of 0.75 makes the wave start at 0 and rise: 4 * |0.75 - 0.5| - 1 = 0.
        case Wave::Triangle: return 4 * std::abs(Turn(1, 0.75) - 0.5F) - 1;
        case Wave::Saw: return Saw(Turn(1), step);
        // Two saws half a turn apart cancel each other's slope and leave a square: at a quarter
        // turn, -0.5 - 0.5 = -1.
        case Wave::Square: return Saw(Turn(1), step) - Saw(Turn(1, 0.5), step);
        // The partials of a struck bar are not whole multiples, which is what the ear takes for metal.
        case Wave::Metal: return Sine(1) + 0.7F * Sine(1.47) + 0.5F * Sine(2.09) + 0.35F * Sine(2.76);
        // Slightly detuned copies drift in and out of step, which gives the pad its slow movement;
        // the offsets keep them from starting together.
        case Wave::Pad: return Saw(Turn(1), step) + Saw(Turn(1.005, 0.3), step) + Saw(Turn(0.994, 0.7), step);
        }
        return 0;
    }

private:
    // The cast drops the whole turns and leaves a fraction from 0 up to 1. The phase is a double
    // so that long sounds do not lose precision as it grows.
    float Turn(double ratio, double offset = 0) const {
        const double turns = phase_ * ratio + offset;
        return static_cast<float>(turns - static_cast<double>(static_cast<std::int64_t>(turns)));
    }

    float Sine(double ratio) const { return std::sin(2 * kPi * Turn(ratio)); }

    /// The jump is rounded over two samples, or its overtones would fold back as a whistle.
    static float Saw(float turn, float step) {
        const float ramp = 2 * turn - 1;
        // Both corrections meet at 0 where the ramp jumps: at turn 0 it is -1 + 1, and close to
        // turn 1 it is 1 - 1.
        if (turn < step) {
            const float rest = 1 - turn / step;
            return ramp + rest * rest;
        }
        if (turn > 1 - step) {
            const float rest = 1 - (1 - turn) / step;
            return ramp - rest * rest;
        }
        return ramp;
    }

    float Random() {
        random_ ^= random_ << 13U;
        random_ ^= random_ >> 17U;
        random_ ^= random_ << 5U;
        return static_cast<float>(static_cast<std::int32_t>(random_)) / 2147483648.F;
    }

    Wave wave_;
    std::uint32_t random_;
    double phase_ = 0;
};

enum class Pass { Low, Band, High };

/// A state-variable filter, which stays stable however fast its cut-off moves.
void FilterPass(Samples& sound, Pass pass, Sweep cutoff, float resonance) {
    // A sweep with either end at 0 skips the stage, which also keeps the ratio below from dividing
    // by 0.
    if (cutoff.from <= 0 || cutoff.to <= 0) {
        return;
    }
    constexpr float kHighestCutoff = 0.45F * kRate;
    // Higher resonance means less damping, and so a stronger peak around the cut-off.
    const float damping = 1 / resonance;
    float bandState = 0;
    float lowState = 0;
    float tuning = 0;
    float scale = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        if (i % kTuningBlock == 0) {
            // The glide is even in pitch, not in hertz: from 200 to 800 the middle of the sound is
            // at 400.
            const float frequency = cutoff.from * std::pow(cutoff.to / cutoff.from, Fraction(i, sound.size()));
            // The tangent grows without bound towards half the sample rate, so the cut-off is held
            // at 0.45 of the rate.
            tuning = std::tan(kPi * std::min(frequency, kHighestCutoff) / kRate);
            scale = 1 / (1 + tuning * (tuning + damping));
        }
        const float band = (bandState + tuning * (sound[i] - lowState)) * scale;
        const float low = lowState + tuning * band;
        // The two states carry the filter's memory to the next sample and must be updated after
        // both outputs are known.
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        sound[i] = pass == Pass::Low ? low : pass == Pass::Band ? band : sound[i] - damping * band - low;
    }
}

// Rises in a straight line, holds at 1, then falls to 0 at the strike's length. With a curve of 4,
// halfway through the fall gives 0.5^4 = 0.0625.
float Envelope(const Strike& strike, float time) {
    if (time < strike.attack) {
        return time / strike.attack;
    }
    const float fallsAt = strike.attack + strike.hold;
    if (time <= fallsAt) {
        return 1;
    }
    return std::pow(std::max(0.F, (strike.length - time) / (strike.length - fallsAt)), strike.curve);
}

/// Adds the repeats of a feedback delay, each duller than the last, to `out`.
void AddRepeats(const Samples& in, Samples& out, std::size_t delay, float feedback, float gain) {
    constexpr float kBrightness = 0.45F;
    // Keeps the dying tail out of the denormal range, where arithmetic is very slow.
    constexpr float kFloor = 1e-12F;
    Samples line(std::max<std::size_t>(delay, 1));
    float dulled = 0;
    for (std::size_t i = 0, slot = 0; i < out.size(); ++i, slot = slot + 1 == line.size() ? 0 : slot + 1) {
        // The slot still holds what was stored `delay` samples ago, so it is read before being
        // overwritten. Moving only part of the way towards it is a low-pass, which dulls the sound
        // again on every trip.
        dulled += (line[slot] - dulled) * kBrightness;
        line[slot] = in[i] + dulled * feedback + kFloor;
        out[i] += dulled * gain;
    }
}

/// Smears single repeats into a wash without colouring them.
void Diffuse(Samples& sound, std::size_t delay) {
    constexpr float kAmount = 0.6F;
    Samples line(delay);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        float& stored = line[i % delay];
        // An all-pass step: what is fed forward and back uses the same amount, so the timing of
        // the frequencies changes but not their balance. The delay must be above 0.
        const float fed = sound[i] + stored * kAmount;
        sound[i] = stored - fed * kAmount;
        stored = fed;
    }
}

float RoundOff(float sample) {
    const float excess = std::abs(sample) - kKnee;
    constexpr float kRoom = kCeiling - kKnee;
    return excess <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
}

} // namespace

Samples Render(const Strike& strike, std::uint32_t seed) {
    Samples sound(SampleCount(strike.length));
    Oscillator oscillator(strike.wave, seed);
    double frequency = strike.pitch.from;
    // The factor per sample that carries the pitch from one end to the other in equal musical
    // steps.
    const double glide = std::pow(double{strike.pitch.to} / frequency, 1 / static_cast<double>(sound.size()));
    for (float& sample : sound) {
        sample = oscillator.Next(static_cast<float>(frequency));
        frequency *= glide;
    }
    // Filtering comes before the envelope, so that the envelope also shapes the filters' ringing
    // and the strike still dies away on time. Normalising comes last because both change the peak.
    Filter(sound, strike.filters);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        sound[i] *= Envelope(strike, static_cast<float>(i) / kRate);
    }
    Normalise(sound);
    return sound;
}

void MixInto(Samples& mix, const Samples& sound, float at, float gain) {
    const std::size_t start = SampleCount(at);
    mix.resize(std::max(mix.size(), start + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i) {
        mix[start + i] += sound[i] * gain;
    }
}

void Filter(Samples& sound, const Filters& filters) {
    FilterPass(sound, Pass::High, filters.highpass, filters.resonance);
    FilterPass(sound, Pass::Band, filters.bandpass, filters.resonance);
    FilterPass(sound, Pass::Low, filters.lowpass, filters.resonance);
}

void Drive(Samples& sound, float amount) {
    // Starting from a full-scale peak makes `amount` mean the same whatever the level of the
    // input.
    Normalise(sound);
    for (float& sample : sound) {
        sample = std::tanh(sample * amount);
    }
}

void Echo(Samples& sound, float delay, float feedback) {
    constexpr float kRepeats = 6;
    sound.resize(sound.size() + SampleCount(delay * kRepeats));
    // The copy is the undelayed input, needed because the repeats are added to `sound` itself. The
    // first repeat already has the gain `feedback`.
    AddRepeats(Samples(sound), sound, SampleCount(delay), feedback, feedback);
}

void Reverberate(Samples& sound, float seconds, float wet) {
    // Prime lengths, so that the repeats never line up into a pitch.
    constexpr std::array<std::size_t, 6> kDelays{1153, 1327, 1489, 1667, 1871, 2081};
    constexpr std::array<std::size_t, 3> kDiffusers{113, 337, 547};
    constexpr float kSilence = 0.001F;
    // Room for the tail is made first, as AddRepeats runs for the length of its output.
    sound.resize(sound.size() + SampleCount(seconds));
    Samples tail(sound.size());
    for (const std::size_t delay : kDelays) {
        // Chosen so that each line falls to a thousandth, or -60 dB, after `seconds`, whatever its
        // length. For one second, 2081 samples give 0.001^0.047, about 0.72 per trip.
        const float feedback = std::pow(kSilence, static_cast<float>(delay) / kRate / seconds);
        AddRepeats(sound, tail, delay, feedback, Fraction(2, kDelays.size()));
    }
    for (const std::size_t delay : kDiffusers) {
        Diffuse(tail, delay);
    }
    MixInto(sound, tail, 0, wet);
}

void FoldIntoLoop(Samples& sound, float seconds) {
    Samples loop(std::max<std::size_t>(SampleCount(seconds), 1));
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // Sounds longer than several loops wrap around as often as needed, and shorter ones are
        // padded with silence.
        loop[i % loop.size()] += sound[i];
    }
    sound = std::move(loop);
}

void TrimTail(Samples& sound) {
    constexpr float kAudible = 0.002F;
    constexpr float kFadeSeconds = 0.004F;
    // The threshold follows the peak, so quiet sounds are not cut earlier than loud ones. A silent
    // sound has a threshold of 0 and is emptied.
    const float threshold = Peak(sound) * kAudible;
    while (!sound.empty() && std::abs(sound.back()) <= threshold) {
        sound.pop_back();
    }
    const std::size_t fade = std::min(SampleCount(kFadeSeconds), sound.size());
    for (std::size_t i = 0; i < fade; ++i) {
        // Counts from the end backwards: the last sample is multiplied by 0, which avoids a click.
        sound[sound.size() - 1 - i] *= Fraction(i, fade);
    }
}

float Loudness(const Samples& sound) {
    constexpr std::size_t kWindow = kSampleRate / 20;
    double energy = 0;
    // A floor above 0 keeps the logarithm finite for silence.
    double most = 1e-12;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // `energy` is a running sum over the last 2205 samples: each step adds the newest square
        // and takes away the one leaving the window. Shorter sounds are still divided by a whole
        // window and so count as quieter.
        energy += static_cast<double>(sound[i] * sound[i]);
        if (i >= kWindow) {
            energy -= static_cast<double>(sound[i - kWindow] * sound[i - kWindow]);
        }
        most = std::max(most, energy);
    }
    return static_cast<float>(10 * std::log10(most / kWindow));
}

void MatchLoudness(Samples& sound, float decibels) {
    // Being 6 dB too quiet gives a gain of 10^(6 / 20), about 2. Peaks are rounded off afterwards,
    // so a sound with high peaks can end below the target.
    const float gain = std::pow(10.F, (decibels - Loudness(sound)) / 20);
    for (float& sample : sound) {
        sample = RoundOff(sample * gain);
    }
}

std::optional<float> NoteFrequency(std::string_view note) {
    // The position of a letter is its semitone above C, with dots for the black keys.
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    constexpr int kConcertA = 4 * 12 + 9;
    constexpr float kConcertPitch = 440;
    if (note.size() < 2 || note.size() > 3 || note[0] < 'A' || note[0] > 'G' || note.back() < '0' ||
        note.back() > '8') {
        return std::nullopt;
    }
    // "A4" gives 9 + 48 = 57, the concert pitch itself, and "Eb2" gives 4 + 24 - 1 = 27, which is
    // 30 semitones lower at about 77.8 Hz.
    int semitone = static_cast<int>(kScale.find(note[0])) + 12 * (note.back() - '0');
    if (note.size() == 3) {
        if (note[1] != '#' && note[1] != 'b') {
            return std::nullopt;
        }
        semitone += note[1] == '#' ? 1 : -1;
    }
    return kConcertPitch * std::exp2(static_cast<float>(semitone - kConcertA) / 12);
}

} // namespace corvane::art
