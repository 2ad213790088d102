#pragma once

#include "engine/render/camera_view.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/screen_quad.h"

#include <optional>

namespace corvane::gl {

/// Turns a finished picture into what is shown, with or without bloom. Its programs are linked when first used, since
/// a setting without glow and samples never uses them.
class PostEffects {
public:
    /// Blurs the picture's bright parts, at a quarter of its size. It changes the bound framebuffer.
    void PrepareGlow(GLuint picture, glm::ivec2 size, const BloomSettings& bloom);
    /// Draws the picture over the whole viewport, with the prepared glow if there is bloom.
    void Present(GLuint picture, const std::optional<BloomSettings>& bloom) const;

private:
    struct Programs {
        Programs();

        ScreenQuad copy;
        ScreenQuad brightParts;
        ScreenQuad blur;
        ScreenQuad addGlow;
    };

    const Programs& programs() const;

    mutable std::optional<Programs> programs_;
    RenderTarget glow_;
    RenderTarget halfBlurred_;
};

} // namespace corvane::gl
