#pragma once

#include "engine/render/renderer.h"

namespace corvane {

/// A picture that faces whichever camera draws it.
class Billboard final : public Renderer {
public:
    /// Times the object's scale.
    Vec2 size{1};
    Color color = kWhite;

    void Draw(ViewBuilder& view) override;

private:
    void Attached() override;

    bool isUpright_ = false;
};

} // namespace corvane
