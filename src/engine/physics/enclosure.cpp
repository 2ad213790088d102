/*
 * Takes the sphere's centre and radius from the component's fields, then tells the physics space
 * of the enclosure.
 */
#include "engine/physics/enclosure.h"

#include "engine/core/data.h"
#include "engine/physics/space.h"

namespace corvane {

REGISTER_COMPONENT(Enclosure);

void Enclosure::Attached() {
    center_ = fields()["center"].AsVec3(center_);
    radius_ = fields()["radius"].AsFloat(radius_);
    physics::Space::instance().EnclosureAdded();
}

} // namespace corvane
