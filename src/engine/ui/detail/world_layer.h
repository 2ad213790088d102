#pragma once

#include <QObject>

class QQuickWindow;

namespace corvane {

/// Draws the 3D world under the widgets, and into the textures of model views.
class WorldLayer final : public QObject {
public:
    explicit WorldLayer(QQuickWindow&) {}
};

} // namespace corvane
