/*
 * Fills the glow settings from the component's fields, with the present values as the fallbacks.
 */
#include "engine/render/bloom.h"

namespace corvane {

REGISTER_COMPONENT(Bloom);

void Bloom::Attached() {
    settings.threshold = fields()["threshold"].AsFloat(settings.threshold);
    settings.intensity = fields()["intensity"].AsFloat(settings.intensity);
    settings.radius = fields()["radius"].AsFloat(settings.radius);
}

} // namespace corvane
