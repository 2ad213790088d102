/*
 * Fills a light from its component's fields when it is attached. Each read passes the member's
 * present value as the fallback, so the defaults in the class stand for whatever is left out.
 */
#include "engine/render/light.h"

#include "engine/render/field_reading.h"

namespace corvane {

REGISTER_COMPONENT(Light);

void Light::Attached() {
    kind = ReadChoice(fields()["kind"], {{"sun", Kind::Sun}, {"point", Kind::Point}}, kind);
    color = fields()["color"].AsColor(color);
    intensity = fields()["intensity"].AsFloat(intensity);
    range = fields()["range"].AsFloat(range);
    layers = ReadLayers(fields()["layers"], layers);
    // The record is flat: "shadows" holds only the kind, and the settings lie beside it. They are
    // read whatever the kind, even for a point light.
    shadows.kind = ReadChoice(
        fields()["shadows"], {{"none", Shadows::None}, {"hard", Shadows::Hard}, {"soft", Shadows::Soft}}, shadows.kind);
    shadows.strength = fields()["shadowStrength"].AsFloat(shadows.strength);
    shadows.distance = fields()["shadowDistance"].AsFloat(shadows.distance);
    shadows.resolution = fields()["shadowResolution"].AsInt(shadows.resolution);
    shadows.bias = fields()["shadowBias"].AsFloat(shadows.bias);
    shadows.normalBias = fields()["shadowNormalBias"].AsFloat(shadows.normalBias);
}

} // namespace corvane
