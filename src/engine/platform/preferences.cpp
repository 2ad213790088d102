/*
 * Keeps the preferences in memory and mirrors them to one JSON file. The first access reads the
 * file, and later reads are answered from memory. The setters and Delete go through Set, which
 * notes in hasChanges whether anything differs. Save runs at the end of a frame and writes the
 * whole record if that flag is up.
 */
#include "engine/platform/preferences.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/application.h"

namespace corvane::Preferences {
namespace {

bool hasChanges = false;

std::string FilePath() {
    return Application::persistentFolder() + "/preferences.json";
}

// No file gives an empty result. Text that does not parse, or is not a record, is renamed first,
// so that the next Save does not write over it.
Data ReadFile() {
    const std::optional<std::string> text = Files::Read(FilePath());
    if (!text)
        return {};
    if (std::optional<Data> stored = Data::Parse(*text); stored && stored->isRecord())
        return std::move(*stored);
    const std::string aside = FilePath() + ".damaged";
    Files::Rename(FilePath(), aside);
    Log::Warning("the preferences were damaged and have been set aside as {}", aside);
    return {};
}

Data& values() {
    static Data read = ReadFile();
    return read;
}

void Set(std::string_view key, Data value) {
    // Must come before the new value is stored, as it compares the two as JSON. Setting 5 over a
    // stored 5 leaves the flag alone and costs no write.
    hasChanges |= values()[key].ToJson() != value.ToJson();
    values().Set(key, std::move(value));
}

[[maybe_unused]] const HandlerId kSaving = World::On(Phase::FrameEnd).Add(Save);

} // namespace

bool Has(std::string_view key) {
    return values().Has(key);
}

int GetInt(std::string_view key, int fallback) {
    return values()[key].AsInt(fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return values()[key].AsFloat(fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return values()[key].AsString(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void Delete(std::string_view key) {
    Set(key, {});
}

void Save() {
    if (!std::exchange(hasChanges, false))
        return;
    std::vector<Data::Member> kept = values().members();
    // Delete stores a null, and here it drops out: a = 1 and b = null are written as a = 1 alone.
    std::erase_if(kept, [](const Data::Member& member) { return member.value.isNull(); });
    if (!Files::Write(FilePath(), Data{std::move(kept)}.ToJson()))
        Log::Warning("cannot write {}", FilePath());
}

} // namespace corvane::Preferences
