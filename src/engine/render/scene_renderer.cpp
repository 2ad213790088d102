#include "engine/render/scene_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/gl/post_effects.h"
#include "engine/render/gl/view_painter.h"
#include "engine/render/graphics_quality.h"
#include "engine/render/static_scenery.h"
#include "engine/render/view_builder.h"

#include <list>

namespace corvane {
namespace {

using Depth = gl::RenderTarget::Depth;

/// What drawing one camera keeps from frame to frame.
struct CameraCanvas {
    CameraView view;
    glm::ivec2 size{0};
    gl::ShadowMap shadows;
    gl::RenderTarget picture;
};

struct WidgetCanvas : CameraCanvas {
    Ref<Camera> camera;
    bool isUsed = false;
    gl::RenderTarget glowing;
};

/// How the window's frame is drawn: straight into the window; into a picture with samples that is resolved into the
/// window; or into a picture that is then laid over the window, with the glow where there is one.
enum class FrameRoute { Nothing, Direct, Resolved, ThroughPicture };

/// Whether the window takes the samples' resolving, which some drivers allow only where its format is the picture's.
bool ResolvesWithoutError(const gl::RenderTarget& picture, GLuint window) {
    constexpr int kMostErrorsKept = 8;
    for (int error = 0; error < kMostErrorsKept && glGetError() != GL_NO_ERROR; ++error) {
    }
    picture.ResolveInto(window);
    return glGetError() == GL_NO_ERROR;
}

int Samples() {
    return GraphicsQuality::current().antiAliasing > 0 ? GraphicsQuality::kAntiAliasingSamples : 0;
}

} // namespace

struct SceneRenderer::State {
    void Look(Camera& camera, glm::ivec2 size, CameraCanvas& canvas) {
        canvas.size = glm::max(size, 1);
        camera.SetAspect(static_cast<float>(canvas.size.x) / static_cast<float>(canvas.size.y));
        scenery.Refresh();
        ViewBuilder::Build(camera, scenery, canvas.view);
        if (canvas.view.sun.shadows.kind != Shadows::None) {
            canvas.shadows.Update(canvas.view, painter.surfaces(), canvas.size.y);
        } else {
            canvas.shadows.Release();
        }
    }

    GLuint DrawPicture(CameraCanvas& canvas, gl::PostEffects& effects) {
        canvas.picture.Begin(canvas.size, Depth::With, Samples());
        painter.Draw(canvas.view, canvas.shadows);
        const GLuint picture = canvas.picture.Finish();
        if (canvas.view.bloom)
            effects.PrepareGlow(picture, canvas.size, *canvas.view.bloom);
        return picture;
    }

    /// Two widgets that show one camera get a canvas each.
    WidgetCanvas& TakeCanvas(Camera& camera) {
        const auto spare = std::ranges::find_if(
            widgets, [&](const WidgetCanvas& canvas) { return canvas.camera == &camera && !canvas.isUsed; });
        WidgetCanvas& canvas = spare == widgets.end() ? widgets.emplace_back() : *spare;
        canvas.camera = camera;
        canvas.isUsed = true;
        return canvas;
    }

    void Tidy() {
        painter.surfaces().Sweep(window.view.sun.shadows.kind);
        widgets.remove_if([](const WidgetCanvas& canvas) { return !canvas.camera; });
        for (WidgetCanvas& canvas : widgets)
            canvas.isUsed = false;
        route = FrameRoute::Nothing;
    }

    StaticScenery scenery;
    gl::ViewPainter painter;
    CameraCanvas window;
    gl::PostEffects windowEffects;
    FrameRoute route = FrameRoute::Nothing;
    /// Unknown until a frame with samples and no glow has tried it.
    std::optional<bool> resolvesIntoWindow;
    std::list<WidgetCanvas> widgets;
    gl::PostEffects widgetEffects;
};

SceneRenderer::SceneRenderer() = default;
SceneRenderer::~SceneRenderer() = default;

SceneRenderer::State& SceneRenderer::state() {
    if (!state_)
        state_ = std::make_unique<State>();
    return *state_;
}

void SceneRenderer::PrepareFrame(int width, int height, bool isMainViewSeen) {
    if (state_)
        state_->Tidy();
    Camera* camera = Camera::main();
    if (!camera || !isMainViewSeen)
        return;

    const gl::BorrowedContext context;
    State& self = state();
    self.Look(*camera, {width, height}, self.window);
    const int samples = Samples();
    if (self.window.view.bloom || (samples > 0 && !self.resolvesIntoWindow.value_or(true))) {
        self.route = FrameRoute::ThroughPicture;
        self.DrawPicture(self.window, self.windowEffects);
    } else if (samples > 0) {
        // Nothing but the window reads the picture, so it holds no texture of the window's size. The first such frame
        // learns whether the window takes the samples.
        self.route = FrameRoute::Resolved;
        self.window.picture.Begin(self.window.size, Depth::With, samples, gl::RenderTarget::Resolve::Elsewhere);
        self.painter.Draw(self.window.view, self.window.shadows);
    } else {
        self.route = FrameRoute::Direct;
        // Several screens' worth with anti-aliasing, which a frame drawn straight to the window does without.
        self.window.picture.Release();
    }
}

unsigned SceneRenderer::DrawToTexture(Camera& camera, int width, int height) {
    const gl::BorrowedContext context;
    State& self = state();
    WidgetCanvas& canvas = self.TakeCanvas(camera);
    self.Look(camera, {width, height}, canvas);
    const GLuint picture = self.DrawPicture(canvas, self.widgetEffects);
    if (!canvas.view.bloom)
        return picture;
    canvas.glowing.Begin(canvas.size, Depth::Without);
    self.widgetEffects.Present(picture, canvas.view.bloom);
    return canvas.glowing.Finish();
}

void SceneRenderer::DrawFrame() {
    if (!state_ || state_->route == FrameRoute::Nothing)
        return;
    const gl::BorrowedContext context;
    CameraCanvas& window = state_->window;
    glViewport(0, 0, window.size.x, window.size.y);
    switch (std::exchange(state_->route, FrameRoute::Nothing)) {
    case FrameRoute::Direct:
        state_->painter.Draw(window.view, window.shadows);
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case FrameRoute::Resolved:
        if (state_->resolvesIntoWindow.value_or(false)) {
            window.picture.ResolveInto(context.ownersFramebuffer());
            break;
        }
        state_->resolvesIntoWindow = ResolvesWithoutError(window.picture, context.ownersFramebuffer());
        if (!*state_->resolvesIntoWindow) {
            // The window refused: this frame and the next are laid over it, as those with glow are.
            const GLuint picture = window.picture.FinishIntoTexture();
            context.BindOwnersFramebuffer();
            state_->windowEffects.Present(picture, window.view.bloom);
        }
        break;
    case FrameRoute::ThroughPicture: state_->windowEffects.Present(window.picture.texture(), window.view.bloom); break;
    case FrameRoute::Nothing: break;
    }
}

std::size_t SceneRenderer::windowPictureBytes() const {
    return state_ ? state_->window.picture.bytes() : 0;
}

} // namespace corvane
