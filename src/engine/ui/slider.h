#pragma once

#include "engine/ui/control.h"

namespace corvane {

/// Picks a value in a range, 0 to 1 unless the template says otherwise.
class Slider final : public Control {
public:
    Event<float> changed;

    float value() const;
    /// Keeps the value in the range.
    void SetValue(float value, Notify notify = Notify::Yes);
    float minValue() const;
    float maxValue() const;
    void SetRange(float min, float max);

private:
    void Attached() override;
    void Follow(const Pointer& pointer);
};

} // namespace corvane
