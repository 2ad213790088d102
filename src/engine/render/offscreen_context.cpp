/*
 * Sets up Qt's OpenGL 3.3 core context on an offscreen surface, so that drawing works without a
 * window. A QGuiApplication is made only where none is running, and is then owned here.
 */
#include "engine/render/offscreen_context.h"

#include "engine/core/log.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>

namespace corvane {
namespace {

std::unique_ptr<QGuiApplication> ApplicationUnlessRunning() {
    // Static, because QGuiApplication keeps referring to the count and the arguments for as long
    // as it lives.
    static char name[] = "corvane";
    static char* arguments[] = {name, nullptr};
    static int argumentCount = 1;
    return QGuiApplication::instance() ? nullptr : std::make_unique<QGuiApplication>(argumentCount, arguments);
}

} // namespace

struct OffscreenContext::State {
    // Declared first, so that it exists before the surface and the context and is destroyed after
    // both.
    std::unique_ptr<QGuiApplication> application = ApplicationUnlessRunning();
    QOffscreenSurface surface;
    QOpenGLContext context;
};

OffscreenContext::OffscreenContext() : state_(std::make_unique<State>()) {
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    state_->surface.setFormat(format);
    state_->surface.create();
    state_->context.setFormat(format);
    if (!state_->context.create() || !state_->context.makeCurrent(&state_->surface)) {
        Log::Fatal("OpenGL 3.3 is not available; without a display, run under xvfb-run");
    }
}

OffscreenContext::~OffscreenContext() = default;

void OffscreenContext::MakeCurrent() {
    state_->context.makeCurrent(&state_->surface);
}

} // namespace corvane
