/*
 * Vector, rotation and scalar helpers that give a plain value for many inputs which have no proper
 * answer, such as a zero direction or an empty span. The rotation builders rest on each other:
 * LookRotation falls back on FromToRotation, which falls back on AngleAxis for a half turn. They
 * compare normalized vectors with an exact zero, so Normalized must keep returning exactly that
 * for short input.
 */
#include "engine/core/math.h"

#include <limits>

namespace vantoria {
namespace {

constexpr float kTiny = 1e-5F;

template <class Vector>
Vector NormalizedOrZero(Vector vector) {
    const float size = length(vector);
    return size > kTiny ? vector / size : Vector{};
}

template <class Vector>
Vector Shortened(Vector vector, float maxLength) {
    const float size = length(vector);
    // The test for size above 0 keeps a zero vector from being divided by its length when
    // maxLength is negative. (3, 4) held to 2.5 is scaled by 0.5 to (1.5, 2).
    return size > maxLength && size > 0 ? vector * (maxLength / size) : vector;
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // The cross product vanishes when both vectors are parallel, so a direction close to the z
    // axis is crossed with up instead.
    return Normalized(cross(direction, std::abs(direction.z) < 0.9F ? kForward : kUp));
}

}  // namespace

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Lerp(Quat from, Quat to, float t) {
    // A quaternion and its negative are the same rotation; flipping one makes the blend take the
    // shorter way round.
    if (dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - Clamp01(t)) + to * Clamp01(t));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float InverseLerp(float from, float to, float value) {
    // Also works downwards: from 20 to 10, the value 18 gives -2 / -10 = 0.2.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

int RoundToInt(float value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    // Clamped as double because float cannot hold the largest int: it would become 2147483648 and
    // overflow the cast.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

float Repeat(float value, float period) {
    // Floor rounds down for negatives too: -30 with a period of 360 gives -30 + 360 = 330.
    const float wrapped = value - std::floor(value / period) * period;
    // A tiny negative value can round up to the period itself, which becomes 0. So does the NaN
    // from a zero period.
    return wrapped >= 0 && wrapped < period ? wrapped : 0;
}

Vec2 Normalized(Vec2 vector) {
    return NormalizedOrZero(vector);
}

Vec3 Normalized(Vec3 vector) {
    return NormalizedOrZero(vector);
}

Vec2 ClampLength(Vec2 vector, float maxLength) {
    return Shortened(vector, maxLength);
}

Vec3 ClampLength(Vec3 vector, float maxLength) {
    return Shortened(vector, maxLength);
}

float Angle(Vec3 from, Vec3 to) {
    const float lengths = std::sqrt(SqrLength(from) * SqrLength(to));
    // Rounding can push the cosine just past 1, where acos gives NaN.
    return lengths > 0 ? degrees(std::acos(std::clamp(dot(from, to) / lengths, -1.0F, 1.0F))) : 0;
}

float Angle(Quat from, Quat to) {
    // The absolute value treats a quaternion and its negative as one rotation, so the angle is at
    // most 180.
    return degrees(2 * std::acos(std::min(std::abs(dot(from, to)), 1.0F)));
}

Quat Euler(Vec3 angles) {
    const Vec3 turn = radians(angles);
    return glm::angleAxis(turn.y, kUp) * glm::angleAxis(turn.x, kRight) * glm::angleAxis(turn.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3& right = axes[0];
    const Vec3& up = axes[1];
    const Vec3& forward = axes[2];
    // The horizontal length of forward, near 0 when the nose points straight up or down.
    const float level = std::hypot(forward.x, forward.z);
    Vec3 turn{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)};
    // With the nose straight up or down, yaw and roll are the same turn: call all of it yaw.
    if (level < 1e-4F) turn = {turn.x, std::atan2(-right.z, right.x), 0};
    turn = degrees(turn);
    return {Repeat(turn.x, 360), Repeat(turn.y, 360), Repeat(turn.z, 360)};
}

Quat AngleAxis(float angle, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3{} ? Quat{} : glm::angleAxis(radians(angle), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3{}) return {};
    const Vec3 right = Normalized(cross(up, forward));
    // Up and forward are parallel here, or up is zero, so no right axis can be found from them.
    if (right == Vec3{}) return FromToRotation(kForward, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = dot(from, to);
    // For opposite directions both 1 + cosine and the cross product approach zero, which leaves no
    // axis to normalize.
    if (cosine < -1 + kTiny) return AngleAxis(180, AnyPerpendicular(from));
    // Normalizing this halves the angle without trigonometry. From right to up the cosine is 0 and
    // the cross product (0, 0, 1), which gives 90 degrees about z. A zero input gives no rotation.
    return glm::normalize(Quat(1 + cosine, cross(from, to)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The columns are the scaled axes and then the position, so a point is scaled, turned and
    // moved in that order.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace vantoria
