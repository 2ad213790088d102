#pragma once

#include "engine/core/object.h"

namespace corvane {
class Animator;
class Camera;
class CharacterController;
class Light;
} // namespace corvane

namespace corvane {

/// A battle without its rules: armed soldiers run, crouch and shoot in a map's square, in front of a camera
/// that holds a rifle. Every run is the same.
class Skirmish {
public:
    static constexpr float kFrame = 1.0f / 60;

    explicit Skirmish(int soldierCount);

    /// One frame, without drawing.
    void Step();

    Camera& camera() const { return *camera_; }
    Light& sun() const { return *sun_; }
    Object& soldier(int index) const;

private:
    struct Soldier {
        Ref<CharacterController> body;
        Ref<Animator> animator;
    };

    void AddSoldier();
    void Drive(const Soldier& soldier, int index) const;

    Ref<Camera> camera_;
    Ref<Light> sun_;
    std::vector<Soldier> soldiers_;
    int frame_ = 0;
};

} // namespace corvane
