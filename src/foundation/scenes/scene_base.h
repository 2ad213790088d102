#pragma once

#include "engine/core/component.h"
#include "foundation/scenes/scene_type.h"

namespace corvane {

/// The base of a scene's controllers.
class SceneBase : public Component {
public:
    /// Once, shortly after the loader has brought the scene in; not for the scene that the game starts with. The
    /// loading screen stays until a controller closes it.
    virtual void Initialize([[maybe_unused]] eSceneType previousScene) {}
};

} // namespace corvane
