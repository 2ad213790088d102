#pragma once

#include "engine/core/component.h"

namespace corvane {

/// A component that writes a pose in each frame's animation step, after the routines and before the late updates.
class Animated : public Component {
public:
    /// Moves time on and writes the pose. The frame does this; tools call it to show a chosen moment.
    virtual void Advance(float seconds) = 0;

protected:
    void Enabled() override;

private:
    static void AdvanceAll();

    bool isListed_ = false;
};

} // namespace corvane
