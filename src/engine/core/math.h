#pragma once

// x is right, y is up and z is forward. Angles are degrees.
#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vantoria {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  // Quat{} is no rotation, and `rotation * vector` turns a vector.
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979F;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

// Channels run from 0 to 1, as they are shown, and are not multiplied by alpha.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vec3 rgb() const { return {r, g, b}; }
    constexpr Vec4 rgba() const { return {r, g, b, a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// A rectangle from its bottom left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

struct Pose {
    Vec3 position;
    Quat rotation;

    Vec3 right() const { return rotation * kRight; }
    Vec3 up() const { return rotation * kUp; }
    Vec3 forward() const { return rotation * kForward; }
};

using glm::cross;
using glm::degrees;
using glm::distance;
using glm::dot;
using glm::inverse;
using glm::length;
using glm::radians;

inline float Clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

// Every blend holds its factor between 0 and 1.
inline float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}
Color Lerp(Color from, Color to, float t);
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
// Where the value lies between the two, from 0 to 1; 0 when they are the same.
float InverseLerp(float from, float to, float value);

float MoveTowards(float from, float to, float maxStep);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

// Rounds a half to the even neighbour, and stops at the limits of int.
int RoundToInt(float value);
// The value wrapped into [0, period).
float Repeat(float value, float period);

inline float SqrLength(Vec3 vector) {
    return dot(vector, vector);
}
// A vector too short to have a direction gives zero.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
Vec2 ClampLength(Vec2 vector, float maxLength);
Vec3 ClampLength(Vec3 vector, float maxLength);
float Angle(Vec3 from, Vec3 to);
float Angle(Quat from, Quat to);

// Turns about z, then x, then y. A positive x lowers the nose and a positive y turns right.
Quat Euler(Vec3 angles);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3{x, y, z});
}
// Each angle from 0 to 360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float angle, Vec3 axis);
// Safe straight up or down; a zero direction gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace vantoria
