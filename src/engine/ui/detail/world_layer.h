#pragma once

#include <QObject>

#include <memory>

class QQuickWindow;

namespace corvane {

class SceneRenderer;
class TextureItem;

/// Draws the 3D world under the widgets, and into the textures of model views.
class WorldLayer final : public QObject {
public:
    explicit WorldLayer(QQuickWindow& window);
    ~WorldLayer() override;

private:
    void DrawOffscreen();
    void DrawModelView(TextureItem& item);
    void DrawUnderWidgets();

    QQuickWindow& window_;
    std::unique_ptr<SceneRenderer> renderer_;
};

} // namespace corvane
