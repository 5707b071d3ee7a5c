#pragma once

// For the physics code alone: Bullet, and the conversions to and from its types.
#include <btBulletDynamicsCommon.h>

#include "engine/core/math.h"

namespace vantoria::collision {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const Pose& pose) {
    const Quat& turn = pose.rotation;
    return btTransform({turn.x, turn.y, turn.z, turn.w}, ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion turn = transform.getRotation();
    return {FromBullet(transform.getOrigin()), glm::normalize(Quat{turn.w(), turn.x(), turn.y(), turn.z()})};
}

}  // namespace vantoria::collision
