/*
 * Remembers the camera to show and switches it offscreen; null clears the reference.
 */
#include "engine/ui/model_view.h"

#include "engine/render/camera.h"

namespace corvane {

REGISTER_COMPONENT(ModelView);

void ModelView::SetCamera(Camera* camera) {
    camera_ = camera;
    if (camera)
        camera->SetOffscreen(true);
}

} // namespace corvane
