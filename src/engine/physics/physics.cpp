/*
 * Answers ray and layer questions for the rest of the engine, passing rays on to the shared space
 * and taking gravity and the layer masks from settings read once.
 */
#include "engine/physics/physics.h"

#include "engine/assets/resources.h"
#include "engine/core/data.h"
#include "engine/physics/space.h"

#include <array>

namespace corvane::Physics {
namespace {

/// What the resource "physics" says.
struct Settings {
    explicit Settings(const Data& file) : gravity(file["gravity"].AsVec3()) {
        masks.fill(kAllLayers);
        for (const auto& [name, others] : file["ignore"].members()) {
            for (const Data& other : others.items())
                Ignore(Layers::Number(name), other.AsString());
        }
    }

    // Clears both directions, so the matrix stays symmetric whichever layer the file names: if 2
    // ignores 5, `masks[2]` loses the bit of 5 and `masks[5]` that of 2.
    void Ignore(int layer, const std::string& otherName) {
        const LayerMask others = otherName == "*" ? kAllLayers : LayerBit(Layers::Number(otherName));
        masks[layer] &= ~others;
        for (int other = 0; other < Layers::kCount; ++other) {
            if (others & LayerBit(other))
                masks[other] &= ~LayerBit(layer);
        }
    }

    Vec3 gravity;
    std::array<LayerMask, Layers::kCount> masks{};
};

const Settings& settings() {
    // Read at the first question and kept from then on; empty data stands in when the resource
    // can't be read.
    static const Settings read{Resources::ReadData("physics", ".json").value_or(Data{})};
    return read;
}

} // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    return physics::Space::instance().Raycast(ray, maxDistance, mask);
}

Vec3 gravity() {
    return settings().gravity;
}

LayerMask CollisionMask(int layer) {
    return settings().masks[layer];
}

} // namespace corvane::Physics
