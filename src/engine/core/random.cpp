#include "engine/core/random.h"

#include <random>

// The standard fixes the generator's output but not that of its distributions, so the ranges are worked out here.
namespace corvane::Random {
namespace {

std::mt19937& generator() {
    static std::mt19937 instance{std::random_device{}()};
    return instance;
}

template <class Vector>
Vector InsideUnitBall() {
    Vector point;
    do {
        for (int axis = 0; axis < Vector::length(); ++axis)
            point[axis] = Range(-1.f, 1.f);
    } while (glm::dot(point, point) > 1);
    return point;
}

} // namespace

void Seed(std::uint32_t seed) {
    generator().seed(seed);
}

float Value() {
    return static_cast<float>(generator()() >> 8) * 0x1p-24f;
}

int Range(int min, int max) {
    if (max <= min)
        return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(span * generator()() >> 32));
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

Vec2 InsideUnitCircle() {
    return InsideUnitBall<Vec2>();
}

Vec3 InsideUnitSphere() {
    return InsideUnitBall<Vec3>();
}

} // namespace corvane::Random
