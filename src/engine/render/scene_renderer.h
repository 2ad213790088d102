#pragma once

#include <cstddef>
#include <memory>

namespace corvane {

class Camera;

/// Draws the world into an OpenGL 3.3 or ES 3.0 context, which must be current at every call and at its end. Each
/// call leaves the bound framebuffer, vertex array and viewport as it found them.
class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();

    /// Begins a frame of that size in pixels, with the main camera's passes that need targets of their own. Where
    /// nothing of the main camera's view would be seen, the frame leaves it out and only cameras for textures draw.
    void PrepareFrame(int width, int height, bool isMainViewSeen = true);
    /// Gives a texture with premultiplied alpha and its bottom row first, which holds until the next frame.
    unsigned DrawToTexture(Camera& camera, int width, int height);
    /// Fills the bound framebuffer, which needs a depth buffer, and clears its depth afterwards. Without a main camera
    /// it does nothing.
    void DrawFrame();
    /// What the main camera's picture holds, in bytes: none where its frame is drawn straight into the window.
    std::size_t windowPictureBytes() const;

private:
    struct State;

    State& state();

    /// Made at the first drawing, so that a game that shows only screens pays nothing.
    std::unique_ptr<State> state_;
};

} // namespace corvane
