#include "lobby/main_page/lobby_cameras.h"

#include "engine/render/camera.h"
#include "engine/ui/window.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/main_page/model_placement.h"

namespace corvane {
namespace {

constexpr float kDesignAspect = 16.f / 9;

/// What a camera takes in where a model of full size stands, in metres.
struct Framing {
    float middle;
    float height;
    /// How high the camera is.
    float eye;
};

constexpr Framing kOnMainPage{0.93f, 2.6f, 1.05f};
constexpr Framing kBesidePage{0.95f, 2.75f, 1.3f};
constexpr Framing kAlone{0.95f, 2.1f, 1.2f};

/// Has the model appear `shift` metres to the right of the picture's middle.
void Frame(Camera& camera, const ModelPlacement& model, Framing framing, float shift) {
    const float distance = framing.height / 2 / std::tan(glm::radians(camera.fieldOfView() / 2));
    camera.object().SetPosition(model.position + Vec3{-shift, framing.eye, -distance} * model.scale);
    camera.object().LookAt(model.position + Vec3{-shift, framing.middle, 0} * model.scale);
}

} // namespace

REGISTER_COMPONENT(LobbyCameras);

void LobbyCameras::Created() {
    camera_ = GetComponent<Camera>();
}

void LobbyCameras::LateUpdate() {
    AimAtHangar();
    AimAtModel();
}

void LobbyCameras::AimAtHangar() {
    // A profile's model hangs in the air, and is only for its popup to show.
    const bool isProfile = page_ == PageState::Profile;
    camera_->SetLayers(isProfile ? ~Layers::Mask({"Default"}) : kAllLayers);

    const bool isBesidePage = page_ == PageState::Shop || page_ == PageState::Inventory;
    const ModelPlacement model = PlacementOn(isBesidePage ? page_ : PageState::MainLobby);
    const float aspect = Window::size().x / Window::size().y;
    Framing framing = isBesidePage ? kBesidePage : kOnMainPage;
    // On a narrow display the screens shrink, and the model with them.
    framing.height *= std::max(1.f, kDesignAspect / aspect);
    Frame(*camera_, model, framing, model.screenShift * framing.height * aspect);
}

void LobbyCameras::AimAtModel() {
    if (auto* camera = UIManager::instance().characterCamera->GetComponent<Camera>())
        Frame(*camera, PlacementOn(page_), kAlone, 0);
}

} // namespace corvane
