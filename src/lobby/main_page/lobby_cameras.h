#pragma once

#include "engine/core/component.h"
#include "foundation/screens/lobby_roles.h"

namespace corvane {

class Camera;

/// Aims the lobby's two cameras at the model of the page in front. The one beside this component draws the hangar
/// behind the screens; UIManager's `characterCamera` draws the model alone, for a ModelView.
class LobbyCameras final : public Component {
public:
    void AimFor(PageState page) { page_ = page; }

private:
    void Created() override;
    void LateUpdate() override;
    void AimAtHangar();
    void AimAtModel();

    Ref<Camera> camera_;
    PageState page_ = PageState::MainLobby;
};

} // namespace corvane
