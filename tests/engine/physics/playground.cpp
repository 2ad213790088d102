/*
 * Builds small physics scenes from JSON or from a scaled unit cube, and lets time pass in them in
 * equal frames. A block's position, rotation and scale carry its whole geometry. In Walk a
 * character moves first and the world then steps by the same frame time, so both see the same
 * clock.
 */
#include "engine/physics/playground.h"

#include "engine/core/template.h"
#include "engine/render/mesh.h"

namespace corvane::playground {
namespace {

constexpr float kPlayerGravity = -17.66f;

std::shared_ptr<const Mesh> MakeCube() {
    auto cube = std::make_shared<Mesh>();
    // Bits 0, 1 and 2 of the number choose x, y and z, so corner 5 is (0.5, -0.5, 0.5). The
    // indices below rely on this order.
    for (int corner = 0; corner < 8; ++corner)
        cube->vertices.push_back({Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f});
    cube->indices = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                     2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    return cube;
}

int FrameCount(float seconds, int framesPerSecond) {
    return static_cast<int>(std::lround(seconds * static_cast<float>(framesPerSecond)));
}

} // namespace

Object& Make(std::string_view json, Vec3 position) {
    Object& object = Object::Create("Made");
    // Stays inactive until it is placed and complete, so that its components come alive together
    // and at the right position.
    object.SetActive(false);
    object.SetPosition(position);
    BuildFromDescription(object, std::make_shared<const Data>(Data::Parse(json).value()));
    object.SetActive(true);
    return object;
}

Object& Block(Vec3 least, Vec3 most, Vec3 angles) {
    Object& block = Object::Create("Block");
    block.SetLayer(Layers::Number("Ground"));
    block.SetLocalTransform((least + most) / 2.0f, FromEuler(angles), most - least);
    block.AddComponent<MeshCollider>().SetMesh(MakeCube());
    return block;
}

Object& Floor() {
    return Block({-100, -1, -100}, {100, 0, 100});
}

Object& Ramp(float degrees, float length) {
    const Vec3 half{5, 0.5f, length / 2};
    // The middle is turned along with the block, which keeps the near edge of its top at the
    // origin whatever the angle.
    const Vec3 middle = FromEuler(-degrees, 0, 0) * Vec3{0, -half.y, half.z};
    return Block(middle - half, middle + half, {-degrees, 0, 0});
}

void RunFor(float seconds, int framesPerSecond) {
    for (int frame = FrameCount(seconds, framesPerSecond); frame > 0; --frame)
        World::Step(1 / static_cast<float>(framesPerSecond));
}

Walker::Walker(Vec3 position)
    : Walker(*Make(R"({"layer": "CharacterController", "components": ["CharacterController"]})", position)
                  .GetComponent<CharacterController>()) {}

void Walker::Step(Vec3 velocity, float seconds) {
    // On the ground a falling speed is dropped but a rising one is kept, so a jump given from
    // outside survives its first frame.
    verticalSpeed = controller.isGrounded() ? std::max(verticalSpeed, 0.0f) : verticalSpeed + kPlayerGravity * seconds;
    controller.Move((velocity + kUp * verticalSpeed) * seconds);
    framesInTheAir += controller.isGrounded() ? 0 : 1;
}

void Walker::Walk(Vec3 velocity, float seconds, int framesPerSecond) {
    for (int frame = FrameCount(seconds, framesPerSecond); frame > 0; --frame) {
        Step(velocity, 1 / static_cast<float>(framesPerSecond));
        World::Step(1 / static_cast<float>(framesPerSecond));
    }
}

} // namespace corvane::playground
