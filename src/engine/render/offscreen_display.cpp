/*
 * Runs the scene renderer in a context of its own and copies the result into a bitmap. Draw
 * renders the main camera into the display's target, and Capture reads that back, or a texture
 * drawn for one given camera. Each path makes the display's context current before it draws, since
 * several displays may take turns.
 */
#include "engine/render/offscreen_display.h"

#include "engine/render/gl/render_target.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/scene_renderer.h"

#include <algorithm>

namespace corvane {

// Members are destroyed in reverse order, so the renderer and the target go while the context
// still exists.
struct OffscreenDisplay::State {
    glm::ivec2 size;
    int samples = 0;
    OffscreenContext context;
    gl::RenderTarget target;
    SceneRenderer renderer;
};

OffscreenDisplay::OffscreenDisplay(int width, int height, int samples)
    : state_(std::make_unique<State>(glm::ivec2{width, height}, samples)) {}

OffscreenDisplay::~OffscreenDisplay() {
    // Its pictures are let go in its own context, which another display may have taken the place of.
    state_->context.MakeCurrent();
}

void OffscreenDisplay::Draw() {
    state_->context.MakeCurrent();
    state_->target.Begin(state_->size, gl::RenderTarget::Depth::With, state_->samples);
    state_->renderer.PrepareFrame(state_->size.x, state_->size.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    state_->renderer.DrawFrame();
    glFinish();
}

Bitmap OffscreenDisplay::Capture() {
    Draw();
    return ReadPixels(state_->target.Finish());
}

Bitmap OffscreenDisplay::Capture(Camera& camera) {
    state_->context.MakeCurrent();
    // Frees the canvases that earlier captures marked as used. Without it, DrawToTexture would add
    // a new canvas for the same camera at every capture.
    state_->renderer.PrepareFrame(state_->size.x, state_->size.y);
    return ReadPixels(state_->renderer.DrawToTexture(camera, state_->size.x, state_->size.y));
}

std::size_t OffscreenDisplay::pictureBytes() const {
    return state_->renderer.windowPictureBytes();
}

Bitmap OffscreenDisplay::ReadPixels(unsigned texture) const {
    Bitmap bitmap{state_->size.x, state_->size.y, {}};
    const int rowSize = bitmap.width * Bitmap::kChannels;
    bitmap.pixels.resize(rowSize * bitmap.height);
    const gl::FramebufferHandle reader;
    glBindFramebuffer(GL_FRAMEBUFFER, reader.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // OpenGL gives the bottom row first, so rows are swapped in pairs to put the top one first.
    // With a height of 5, rows 0 and 1 change places with 4 and 3, and row 2 stays.
    for (int row = 0; row < bitmap.height / 2; ++row) {
        const auto top = bitmap.pixels.begin() + row * rowSize;
        std::swap_ranges(top, top + rowSize, bitmap.pixels.end() - (row + 1) * rowSize);
    }
    return bitmap;
}

} // namespace corvane
