#pragma once

#include "engine/platform/application.h"
#include "engine/ui/widgets.h"
#include "engine/ui/window.h"

#include <gtest/gtest.h>

namespace corvane {

/// A windowless screen with one canvas, for tests of single templates. Journeys have their own harness.
class UiTest : public testing::Test {
protected:
    explicit UiTest(Application::Display display = Application::Display::None);

    /// Instantiates a template on the canvas.
    Object& Show(std::string_view templatePath);
    /// The same for QML text; the usual imports are put before it.
    Object& ShowQml(std::string_view qml);

    /// The shallowest object of that name on the canvas, hidden or not.
    Object& Named(std::string_view name) const { return *Ref<Object>{canvas.FindDescendant(name)}; }
    template <class T>
    T& Get(std::string_view name) const {
        return *Ref<T>{Named(name).GetComponent<T>()};
    }
    Vec2 CenterOf(std::string_view name) const { return Get<Rect>(name).screenArea().center(); }

    static void Step(int frames = 1);
    /// A real press and release of the mouse.
    static void Click(Vec2 position);
    void Click(std::string_view name) const { Click(CenterOf(name)); }
    /// One touch event and one frame.
    static void Finger(int id, TouchPhase phase, Vec2 position);

    Application application;
    Window window;
    Object& canvas;
};

} // namespace corvane
