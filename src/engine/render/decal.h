#pragma once

#include "engine/render/renderer.h"

namespace corvane {

/// A mark that lies in its object's xy plane, on the surface behind it, and may fade away.
class Decal final : public Renderer {
public:
    void Draw(ViewBuilder& view) override;

private:
    void Attached() override;
    void Enabled() override;

    Vec2 size_{0.1f};
    Color color_ = kWhite;
    /// 0 for a mark that stays.
    float lifetime_ = 0;
    float fade_ = 1;
    double shownAt_ = 0;
};

} // namespace corvane
