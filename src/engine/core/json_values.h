#pragma once

// How plain values look in JSON. A type becomes a plain value, and so can be a field, by adding a ReadValue overload
// next to itself (and a WriteValue one if it is ever saved). Readers throw an Error that says what they expected.
#include "engine/core/json.h"
#include "engine/core/math.h"

namespace vantoria {

void ReadValue(const Json& json, bool& value);
void ReadValue(const Json& json, int& value);
void ReadValue(const Json& json, float& value);
void ReadValue(const Json& json, std::string& value);  // Null is the empty text.
void ReadValue(const Json& json, Json& value);
// A list of numbers, or one number for all of them.
void ReadValue(const Json& json, Vec2& value);
void ReadValue(const Json& json, Vec3& value);
void ReadValue(const Json& json, Vec4& value);
void ReadValue(const Json& json, Rect& value);   // [x, y, width, height]
void ReadValue(const Json& json, Quat& value);   // Euler angles.
void ReadValue(const Json& json, Color& value);  // "#RRGGBB", "#RRGGBBAA", or a list of three or four numbers.

std::optional<Color> ParseColor(std::string_view hex);

Json WriteValue(Vec2 value);
Json WriteValue(Vec3 value);

}  // namespace vantoria
