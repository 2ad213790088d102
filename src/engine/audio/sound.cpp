/*
 * Loads WAV resources into Sound objects that are cached by path. Load reads the file, ParseWave
 * finds its format and sample chunks and checks them, and the samples go to the mixer, which gives
 * back a buffer. The length is worked out from the file itself, so it is right even when the mixer
 * is closed and the buffer is 0.
 */
#include "engine/audio/sound.h"

#include "engine/audio/mixer.h"
#include "engine/core/log.h"

#include <cstring>
#include <map>

namespace corvane {
namespace {

constexpr std::string_view kExtension = ".wav";
constexpr std::size_t kFileHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;

// Copied straight from the start of the format chunk, so the order and widths of the fields must
// match the file: 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes.
struct WaveFormat {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;
};

std::optional<std::string_view> FindChunk(std::string_view file, std::string_view name) {
    if (!file.starts_with("RIFF"))
        return std::nullopt;
    for (std::size_t at = kFileHeaderSize; at + kChunkHeaderSize <= file.size();) {
        std::uint32_t size = 0;
        std::memcpy(&size, file.data() + at + name.size(), sizeof size);
        // If the header claims more than the file holds, substr cuts the chunk at the file's end.
        if (file.substr(at).starts_with(name))
            return file.substr(at + kChunkHeaderSize, size);
        // Chunks are padded to an even size: one of 5 bytes takes 8 + 5 + 1 = 14.
        at += kChunkHeaderSize + size + size % 2;
    }
    return std::nullopt;
}

std::optional<Mixer::Samples> ParseWave(std::string_view file) {
    const auto formatChunk = FindChunk(file, "fmt ");
    const auto dataChunk = FindChunk(file, "data");
    WaveFormat format{};
    // A longer format chunk is fine, as only its first 16 bytes are used.
    if (!formatChunk || !dataChunk || formatChunk->size() < sizeof format)
        return std::nullopt;
    std::memcpy(&format, formatChunk->data(), sizeof format);
    constexpr int kPlainPcm = 1;
    if (format.encoding != kPlainPcm || format.bitsPerSample != 16 || format.sampleRate == 0 ||
        (format.channels != 1 && format.channels != 2))
        return std::nullopt;
    return Mixer::Samples{*dataChunk, format.channels, format.sampleRate};
}

} // namespace

const Sound* Sound::Load(std::string_view path, Need need) {
    // A map never moves its entries, so the pointers given out stay valid as more sounds are
    // loaded.
    static std::map<std::string, std::optional<Sound>, std::less<>> loaded;
    if (const auto known = loaded.find(path); known != loaded.end())
        return known->second ? &*known->second : nullptr;
    const std::optional<std::string> file = Resources::ReadText(path, kExtension, need);
    if (!file)
        return nullptr;

    // The entry is made before parsing, so a damaged file leaves an empty one and is not read
    // again. A missing file leaves none and is looked for on every call.
    std::optional<Sound>& sound = loaded[std::string{path}];
    const std::optional<Mixer::Samples> samples = ParseWave(*file);
    if (!samples) {
        Log::Warning("the sound \"{}\" is no 16-bit WAV file", path);
        return nullptr;
    }
    sound.emplace();
    sound->name_ = path.substr(path.rfind('/') + 1);
    // 22050 frames at a rate of 44100 last 0.5 seconds. ParseWave has already refused a rate of 0.
    sound->length_ = static_cast<float>(samples->frameCount()) / static_cast<float>(samples->rate);
    sound->buffer_ = Mixer::Upload(*samples);
    return &*sound;
}

std::vector<const Sound*> Sound::LoadAll(std::string_view folder) {
    std::vector<const Sound*> sounds;
    for (const std::string& path : Resources::List(folder, kExtension)) {
        // Damaged files are left out, so the list may be shorter than the folder.
        if (const Sound* sound = Load(path))
            sounds.push_back(sound);
    }
    return sounds;
}

} // namespace corvane
