/*
 * Synthesises a sound from its declaration and writes it as a WAV file. Mix walks the lines in
 * order: a line that Process knows changes what has been mixed so far, and other lines are turned
 * into samples by Source and added. A group is a Mix of its own, so an effect inside it leaves the
 * outside alone. One random generator, seeded from the declaration's name, goes down through the
 * groups and gives wave lines their seeds in turn.
 */
#include "art/sound/sound_maker.h"

#include "art/core/hash.h"
#include "art/core/maker.h"
#include "art/sound/speech.h"
#include "art/sound/wav.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace corvane::art {
namespace {

constexpr float kDefaultLevel = -16;
constexpr float kLongestSeconds = 120;
/// Takes out the offset that low thumps leave, which would cost headroom and cannot be heard.
constexpr Filters kRumbleFilter{{20, 20}, {}, {}};

const std::map<std::string, Wave, std::less<>> kWaves{
    {"noise", Wave::Noise}, {"crackle", Wave::Crackle}, {"sine", Wave::Sine},   {"triangle", Wave::Triangle},
    {"saw", Wave::Saw},     {"square", Wave::Square},   {"metal", Wave::Metal}, {"pad", Wave::Pad}};

float Positive(const Statement& line, std::string_view key, std::optional<float> fallback = {}) {
    const float value = line.number(key, fallback);
    // The limit applies to whatever is read here, also to `resonance` and `speed`, which are not
    // times.
    if (value <= 0 || value > kLongestSeconds) {
        line.Fail(fmt::format("{}= should be above 0 and at most {}", key, kLongestSeconds));
    }
    return value;
}

Sweep ReadSweep(const Statement& line, std::string_view key, Sweep fallback = {}) {
    if (!line.has(key)) {
        return fallback;
    }
    const Vec2 hertz = line.vec2(key);
    if (hertz.x <= 0 || hertz.y <= 0) {
        line.Fail(fmt::format("{}= should be above 0", key));
    }
    return {hertz.x, hertz.y};
}

Filters ReadFilters(const Statement& line) {
    return {ReadSweep(line, "highpass"), ReadSweep(line, "bandpass"), ReadSweep(line, "lowpass"),
            Positive(line, "resonance", Filters{}.resonance)};
}

Strike ReadStrike(const Statement& line, Wave wave) {
    const Strike usual;
    // The values stand in the order of Strike's members, so a change there has to be followed
    // here.
    return {wave,
            ReadSweep(line, "pitch", usual.pitch),
            Positive(line, "length", usual.length),
            line.number("attack", usual.attack),
            line.number("hold", usual.hold),
            Positive(line, "curve", usual.curve),
            ReadFilters(line)};
}

/// Plays `notes` a step apart: "." rests, "x" strikes at the line's own pitch, "o" softly, and "+" joins a chord.
Samples Play(const Statement& line, const Strike& strike, std::uint32_t seed) {
    constexpr float kSoft = 0.4F;
    // Without `step`, notes start one strike length apart.
    const float step = Positive(line, "step", strike.length);
    const std::vector<std::string> steps = Split(line.text("notes", "x"), ' ');
    // Three notes with times=2 make 6 steps; a negative `times` counts as 0 and plays nothing.
    const auto count = steps.size() * static_cast<std::size_t>(std::max(line.integer("times", 1), 0));

    std::map<std::string, Samples> rendered;
    const auto sound = [&](const std::string& note) -> const Samples& {
        // Renders a note once and reuses it, so repeats are identical. The returned reference
        // stays valid because std::map does not move its elements when others are added.
        const auto [found, added] = rendered.try_emplace(note);
        if (added) {
            Strike tuned = strike;
            if (const std::optional<float> hertz = NoteFrequency(note)) {
                // A named note holds one frequency, in place of the line's own sweep.
                tuned.pitch = {*hertz, *hertz};
            } else if (note != "x" && note != "o") {
                line.Fail(fmt::format("'{}' is not a note", note));
            }
            found->second = Render(tuned, seed);
        }
        return found->second;
    };

    Samples mix;
    for (std::size_t index = 0; index < count; ++index) {
        for (const std::string& note : Split(steps[index % steps.size()], '+')) {
            if (note != ".") {
                // With the notes "x . o", a step of 0.5 and times=2, index 5 is the second "o": 5
                // % 3 = 2, played at 2.5 seconds with a gain of 0.4.
                MixInto(mix, sound(note), static_cast<float>(index) * step, note == "o" ? kSoft : 1);
            }
        }
    }
    return mix;
}

Samples Say(const Statement& line) {
    line.Allow({"at", "gain", "voice", "pitch", "speed"});
    const std::optional<Samples> spoken =
        Speak({line.name(), line.text("voice", "man") == "woman", line.number("pitch", 0), Positive(line, "speed", 1)});
    if (!spoken) {
        line.Fail("speech needs the program flite");
    }
    return *spoken;
}

/// Applies a line that works on everything above it; false if the line is of another kind.
bool Process(const Statement& line, Samples& mix) {
    if (line.keyword == "filter") {
        line.Allow({"highpass", "bandpass", "lowpass", "resonance"});
        Filter(mix, ReadFilters(line));
    } else if (line.keyword == "drive") {
        Drive(mix, line.toNumber(line.word(0)));
    } else if (line.keyword == "echo") {
        line.Allow({"delay", "feedback"});
        Echo(mix, Positive(line, "delay"), line.number("feedback"));
    } else if (line.keyword == "reverb") {
        line.Allow({"length", "wet"});
        Reverberate(mix, Positive(line, "length"), line.number("wet"));
    } else {
        return false;
    }
    return true;
}

Samples Mix(const Statement& block, Random& seeds);

Samples Source(const Statement& line, Random& seeds) {
    if (line.keyword == "group") {
        line.Allow({"at", "gain"});
        return Mix(line, seeds);
    }
    if (line.keyword == "say") {
        return Say(line);
    }
    const auto wave = kWaves.find(line.keyword);
    if (wave == kWaves.end()) {
        line.Fail(fmt::format("a sound has no '{}'", line.keyword));
    }
    line.Allow({"at", "gain", "pitch", "length", "attack", "hold", "curve", "notes", "step", "times"},
               {"highpass", "bandpass", "lowpass", "resonance"});
    // A seed is drawn for each wave line, so adding one changes the seeds of the wave lines after
    // it.
    return Play(line, ReadStrike(line, wave->second), static_cast<std::uint32_t>(seeds.Next()));
}

Samples Mix(const Statement& block, Random& seeds) {
    Samples mix;
    for (const Statement& line : block.children) {
        if (!Process(line, mix)) {
            // Times add up through groups: a line at 0.5 in a group at 1 starts at 1.5 seconds.
            MixInto(mix, Source(line, seeds), line.number("at", 0), line.number("gain", 1));
        }
    }
    return mix;
}

void MakeSound(const Statement& declaration, Job& job) {
    job.Write(fmt::format("Sound/{}.wav", declaration.name()), EncodeWav(Synthesise(declaration)));
}

/// Music has a folder of its own, because the game loads every sound at once.
void MakeMusic(const Statement& declaration, Job& job) {
    job.Write(fmt::format("Music/{}.wav", declaration.name()), EncodeWav(Synthesise(declaration)));
}

} // namespace

REGISTER_MAKER("sound", MakeSound);
REGISTER_MAKER("music", MakeMusic);

Samples Synthesise(const Statement& declaration) {
    declaration.Allow({"level", "loop"});
    Random seeds(declaration.name());
    Samples sound = Mix(declaration, seeds);
    // The order matters from here on. The tail is trimmed before the check, so a sound that
    // trimming empties is caught there and not passed on. Loudness is matched last, after the loop
    // has been folded, so that it is measured on the samples that will be written.
    Filter(sound, kRumbleFilter);
    TrimTail(sound);
    if (sound.empty()) {
        declaration.Fail("this sound is silent");
    }
    if (declaration.has("loop")) {
        FoldIntoLoop(sound, Positive(declaration, "loop"));
    }
    MatchLoudness(sound, declaration.number("level", kDefaultLevel));
    return sound;
}

} // namespace corvane::art
