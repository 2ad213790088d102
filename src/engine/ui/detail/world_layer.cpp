#include "engine/ui/detail/world_layer.h"

#include "engine/render/camera.h"
#include "engine/render/scene_renderer.h"
#include "engine/ui/detail/items.h"
#include "engine/ui/detail/stage.h"
#include "engine/ui/detail/view.h"
#include "engine/ui/model_view.h"

#include <QOpenGLContext>
#include <QQuickWindow>

namespace corvane {
namespace {

Camera* ShownCamera(const TextureItem& item) {
    const View* view = View::Of(&item);
    const auto* model = view && view->object() ? view->object()->GetComponent<ModelView>() : nullptr;
    Camera* camera = model && model->isLive() ? model->camera() : nullptr;
    return camera && camera->isLive() ? camera : nullptr;
}

} // namespace

WorldLayer::WorldLayer(QQuickWindow& window) : window_{window} {
    // Before the items are read, so that a model view never shows a texture that the renderer has since replaced.
    connect(&window, &QQuickWindow::beforeSynchronizing, this, &WorldLayer::DrawOffscreen);
    connect(&window, &QQuickWindow::beforeRenderPassRecording, this, &WorldLayer::DrawUnderWidgets);
    connect(&window, &QQuickWindow::sceneGraphInvalidated, this, [this] { renderer_.reset(); });
}

WorldLayer::~WorldLayer() {
    if (!renderer_)
        return;
    void* context = window_.rendererInterface()->getResource(&window_, QSGRendererInterface::OpenGLContextResource);
    static_cast<QOpenGLContext*>(context)->makeCurrent(&window_);
}

void WorldLayer::DrawOffscreen() {
    if (!renderer_)
        renderer_ = std::make_unique<SceneRenderer>();
    const glm::ivec2 pixels = Stage::instance().pixelSize();
    window_.beginExternalCommands();
    // A page with an opaque ground hides the world, which would otherwise cost as much as the rest of the frame.
    renderer_->PrepareFrame(pixels.x, pixels.y, !CodeAttached::IsWorldCovered(Stage::instance().root()));
    for (TextureItem* item : TextureItem::all())
        DrawModelView(*item);
    window_.endExternalCommands();
}

void WorldLayer::DrawModelView(TextureItem& item) {
    const QSize pixels = (item.size() * Stage::instance().PixelsPerUnit(item)).toSize();
    Camera* camera = pixels.isEmpty() ? nullptr : ShownCamera(item);
    item.Show(camera ? renderer_->DrawToTexture(*camera, pixels.width(), pixels.height()) : 0, pixels);
}

void WorldLayer::DrawUnderWidgets() {
    window_.beginExternalCommands();
    renderer_->DrawFrame();
    window_.endExternalCommands();
}

} // namespace corvane
