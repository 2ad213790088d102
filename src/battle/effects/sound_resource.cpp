/*
 * The constructor indexes the loaded clips by lower-case name, and Get lowers the name it is asked
 * for to match.
 */
#include "battle/effects/sound_resource.h"

#include "engine/audio/sound.h"
#include "engine/core/strings.h"

namespace corvane::inline Tavo {

SoundResource::SoundResource() {
    // Of two clips whose names differ only in case, emplace keeps the first.
    for (const Sound* clip : Sound::LoadAll("Sound"))
        m_clips.emplace(ToLower(clip->name()), clip);
}

const Sound* SoundResource::Get(std::string_view name) {
    const auto& clips = Instance().m_clips;
    const auto found = clips.find(ToLower(name));
    return found == clips.end() ? nullptr : found->second;
}

} // namespace corvane::inline Tavo
