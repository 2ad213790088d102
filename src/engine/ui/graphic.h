#pragma once

#include "engine/ui/rect.h"

namespace corvane {

/// What texts and images share. Disabling one hides its own drawing and leaves its object active.
class Graphic : public Widget {
public:
    Color color() const;
    void SetColor(Color color);
    float alpha() const { return color().a; }
    void SetAlpha(float alpha) { SetColor(color().WithAlpha(alpha)); }

private:
    void EnabledChanged() override;
};

} // namespace corvane
