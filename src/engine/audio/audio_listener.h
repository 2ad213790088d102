#pragma once

#include "engine/core/component.h"

namespace corvane {

/// The ears: 3D sounds are heard from the object whose listener was enabled last.
class AudioListener final : public Component {
public:
    static AudioListener* current();

    /// Scales every sound, from 0 to 1, with or without a listener in the scene.
    static void SetVolume(float volume);
    static float volume();

private:
    void Enabled() override;
    void Disabled() override;
};

} // namespace corvane
