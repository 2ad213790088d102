#pragma once

#include "engine/core/maths.h"

#include <LinearMath/btTransform.h>

// Bullet's algebra has no handedness, so the game's numbers go in as they are.
namespace corvane::physics {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform{btQuaternion{rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position)};
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Quat FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

} // namespace corvane::physics
