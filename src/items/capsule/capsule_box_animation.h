#pragma once

#include "engine/core/component.h"

namespace corvane {

class Animator;

/// Rattles a box and then opens it, with the clip "open" of the ClipPlayer beside it.
///
/// The box's template binds it to the states of the Animator beside it: `shakeIn` gives the states on whose entry the
/// box shakes, each with its ability amount, and `closeIn` those on whose entry it closes. Before it opens the box
/// turns to (0, 180, 0), the angle at which its template rests.
class CapsuleBoxAnimation final : public Component {
public:
    /// The better the contents, the longer and harder it rattles.
    void Shake(int abilityAmount);
    /// Plays the clip "open" backwards.
    void Close() { PlayOpen(-1); }

    Vec3 originPosition{0};
    Quat originRotation = kNoRotation;
    float shake_decay = 0.05f;
    float shake_intensity = 0.3f;
    float temp_shake_intensity = 0;

private:
    void Update() override;
    Routine Move();
    void PlayOpen(float speed);

    std::string state_;
};

} // namespace corvane
