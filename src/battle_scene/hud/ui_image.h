#pragma once

#include "engine/core/component.h"

namespace corvane {
class Image;
}

namespace corvane::inline Tavo {

/// Makes the image beside it pulse, or blend to another colour and back. Switching either off lets its round finish.
class UIImage final : public Component {
public:
    bool IsAlpha = false;
    bool IsColor = false;
    // Changes in a second.
    float AlphaSpeed = 1;
    float ColorSpeed = 1;
    Color Goal;

private:
    void Attached() override;
    void Started() override;
    void Update() override;

    Routine Pulse();
    Routine Blend();

    Ref<Image> m_image;
    RoutineHandle m_alpha;
    RoutineHandle m_color;
    Color m_startColor;
};

} // namespace corvane::inline Tavo
