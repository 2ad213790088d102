/*
 * Fills an atmosphere from its component's fields, handing each read the present value as its
 * fallback, and switches the fog of the current environment.
 */
#include "engine/render/environment.h"

#include "engine/render/colors.h"

namespace corvane {

REGISTER_COMPONENT(Environment);

void Environment::SetFog(bool on) {
    // With no live environment the call does nothing.
    if (Environment* environment = current())
        environment->atmosphere.fog = on;
}

void Environment::Attached() {
    const auto readColor = [&](std::string_view name, Vec4& color) {
        color = ToVec4(fields()[name].AsColor(ToColor(color)));
    };
    readColor("ambientSky", atmosphere.ambientSky);
    readColor("ambientGround", atmosphere.ambientGround);
    readColor("skyTop", atmosphere.skyTop);
    readColor("skyHorizon", atmosphere.skyHorizon);
    readColor("skyGround", atmosphere.skyGround);
    readColor("cloudColor", atmosphere.cloudColor);
    // Must stand between the two reads: fog takes the horizon color just read, unless `fogColor`
    // gives its own.
    atmosphere.fogColor = atmosphere.skyHorizon;
    readColor("fogColor", atmosphere.fogColor);
    atmosphere.clouds = fields()["clouds"].AsFloat(atmosphere.clouds);
    atmosphere.fog = fields()["fog"].AsBool(atmosphere.fog);
    atmosphere.fogStart = fields()["fogStart"].AsFloat(atmosphere.fogStart);
    atmosphere.fogEnd = fields()["fogEnd"].AsFloat(atmosphere.fogEnd);
}

} // namespace corvane
