#pragma once

#include "engine/platform/application.h"
#include "engine/ui/window.h"

namespace corvane {

/// The whole client: the application, its window and the scenes in it. Whoever owns it runs the frames.
class Game {
public:
    explicit Game(Application::Display display);

    /// Opens the title scene. Until then preferences can be stored without the game seeing the old ones.
    void Start();
    bool hasStarted() const { return hasStarted_; }

private:
    Application application_;
    Window window_;
    bool hasStarted_ = false;
};

} // namespace corvane
