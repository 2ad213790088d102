#pragma once

#include "engine/render/renderer.h"

namespace corvane {

/// Outlined text in the world, centred on its object and always facing the camera.
class TextMesh final : public Renderer {
public:
    const std::string& text() const { return text_; }
    /// Plain text; no markup is read.
    void SetText(std::string_view text);
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    void Draw(ViewBuilder& view) override;

private:
    void Attached() override;

    std::string text_;
    Color color_ = kWhite;
    float height_ = 0.25f;
    /// In lines; none until the text is first drawn.
    std::optional<Vec2> letteredSize_;
};

} // namespace corvane
