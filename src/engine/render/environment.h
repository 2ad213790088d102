#pragma once

#include "engine/render/camera_view.h"
#include "engine/render/listed.h"

namespace corvane {

/// A scene's ambient light, sky and fog. Of several, the one enabled last holds.
class Environment final : public Listed<Environment> {
public:
    static Environment* current() { return live().empty() ? nullptr : live().back(); }
    /// Switches the current scene's fog; the next scene starts with its own.
    static void SetFog(bool on);

    Atmosphere atmosphere;

private:
    void Attached() override;
};

} // namespace corvane
