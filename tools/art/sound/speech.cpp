/*
 * Turns a line of text into samples by running flite as a child process and reading the WAV that
 * it writes to standard output. Speak builds the arguments and Capture collects the bytes. What
 * follows the header is brought from the voice's rate to kSampleRate by Resample and then loses
 * its quiet ends in TrimPauses. A failed run, or output with nothing behind the header, gives an
 * empty optional.
 */
#include "art/sound/speech.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace corvane::art {
namespace {

constexpr std::size_t kWavHeaderSize = 44;
constexpr double kVoiceRate = 16000;

/// Runs a program, without a shell, and gives what it wrote.
std::optional<std::string> Capture(std::vector<std::string> arguments) {
    std::array<int, 2> pipe{};
    if (pipe2(pipe.data(), O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // O_CLOEXEC closes both pipe ends in the child, but the duplicate made on its standard output
    // does not inherit that flag and stays open.
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // The parent's own write end has to go first, or the read loop would wait forever for the end
    // of the output.
    close(pipe[1]);

    std::string output;
    std::array<char, 4096> block{};
    // The pipe is drained before waitpid, since a child that fills it would block and never exit.
    for (ssize_t size = 0; (size = read(pipe[0], block.data(), block.size())) > 0;) {
        output.append(block.data(), static_cast<std::size_t>(size));
    }
    close(pipe[0]);
    int status = 0;
    if (!started || waitpid(child, &status, 0) != child || status != 0) {
        return std::nullopt;
    }
    return output;
}

Samples Resample(std::string_view pcm) {
    const auto at = [&](std::size_t index) {
        // Samples are little-endian: the low byte must be unsigned and only the high byte carries
        // the sign, so the bytes 00 80 give -128 * 256 / 32768 = -1.
        const auto low = static_cast<std::uint8_t>(pcm[2 * index]);
        return static_cast<float>(static_cast<std::int8_t>(pcm[2 * index + 1]) * 256 + low) / 32768;
    };
    Samples sound;
    // Each output sample advances 16000 / 44100, about 0.363, of an input sample. The bound keeps
    // index + 1 inside the data for the interpolation.
    for (double position = 0; static_cast<std::size_t>(position) + 1 < pcm.size() / 2;
         position += kVoiceRate / kSampleRate) {
        const auto index = static_cast<std::size_t>(position);
        sound.push_back(std::lerp(at(index), at(index + 1), static_cast<float>(position - std::floor(position))));
    }
    return sound;
}

/// The voices breathe in before they speak, which would make every call late.
void TrimPauses(Samples& sound) {
    constexpr float kSpeaking = 0.01F;
    const auto speaking = [](float sample) { return std::abs(sample) > kSpeaking; };
    sound.erase(sound.begin(), std::ranges::find_if(sound, speaking));
    // The base of a reverse iterator points one past the element found, so the last speaking
    // sample is kept.
    sound.erase(std::find_if(sound.rbegin(), sound.rend(), speaking).base(), sound.end());
}

} // namespace

std::optional<Samples> Speak(const Speech& speech) {
    std::vector<std::string> arguments{"flite", "-voice", speech.woman ? "slt" : "rms", "--setf",
                                       fmt::format("duration_stretch={:.3f}", 1 / speech.speed)};
    if (speech.pitch > 0) {
        arguments.insert(arguments.end(), {"--setf", fmt::format("int_f0_target_mean={:.1f}", speech.pitch)});
    }
    arguments.insert(arguments.end(), {"-t", speech.text, "-o", "/dev/stdout"});
    const std::optional<std::string> wav = Capture(std::move(arguments));
    if (!wav || wav->size() <= kWavHeaderSize) {
        return std::nullopt;
    }
    Samples sound = Resample(std::string_view(*wav).substr(kWavHeaderSize));
    TrimPauses(sound);
    return sound;
}

} // namespace corvane::art
