#pragma once

#include "foundation/singletons/singleton.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace corvane {
class Sound;
}

namespace corvane::inline Tavo {

/// Holds every sound of the folder "Sound", so that none is read from disk during a battle.
class SoundResource final : public SingleTon<SoundResource> {
public:
    /// Loads the sounds, unless that has happened already.
    static void Init() { Instance(); }
    /// By name in any letter case; nothing when there is no such sound.
    static const Sound* Get(std::string_view name);

private:
    friend class SingleTon<SoundResource>;

    SoundResource();

    /// By their names in lower case.
    std::unordered_map<std::string, const Sound*> m_clips;
};

} // namespace corvane::inline Tavo
