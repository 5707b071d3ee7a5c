/*
 * Converts JSON into plain values by overload, leaning on the Json readers to throw for the wrong
 * kind. The vector types share ReadVector, and rectangles, rotations and colour lists are read as
 * vectors first and then repacked. ParseColor answers bad text with an empty result, which the
 * colour reader turns into an Error.
 */
#include "engine/core/json_values.h"

#include <charconv>

#include "engine/core/error.h"

namespace vantoria {
namespace {

template <class Vector>
void ReadVector(const Json& json, Vector& value) {
    // One number fills each component: 2 gives (2, 2, 2) for a Vec3.
    if (json.IsNumber()) {
        value = Vector(json.AsFloat());
        return;
    }
    constexpr int kCount = Vector::length();
    if (!json.IsArray() || json.size() != kCount) throw Error("expected a list of {} numbers", kCount);
    // An item that is no number throws midway, after the earlier components have been written.
    for (int i = 0; i < kCount; ++i) value[i] = json.AsArray()[i].AsFloat();
}

template <class Vector>
Vector AsVector(const Json& json) {
    Vector value;
    ReadVector(json, value);
    return value;
}

}  // namespace

void ReadValue(const Json& json, bool& value) {
    value = json.AsBool();
}

void ReadValue(const Json& json, int& value) {
    value = json.AsInt();
}

void ReadValue(const Json& json, float& value) {
    value = json.AsFloat();
}

void ReadValue(const Json& json, std::string& value) {
    value = json.IsNull() ? "" : json.AsString();
}

void ReadValue(const Json& json, Json& value) {
    value = json;
}

void ReadValue(const Json& json, Vec2& value) {
    ReadVector(json, value);
}

void ReadValue(const Json& json, Vec3& value) {
    ReadVector(json, value);
}

void ReadValue(const Json& json, Vec4& value) {
    ReadVector(json, value);
}

void ReadValue(const Json& json, Rect& value) {
    const auto numbers = AsVector<Vec4>(json);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadValue(const Json& json, Quat& value) {
    value = Euler(AsVector<Vec3>(json));
}

void ReadValue(const Json& json, Color& value) {
    if (json.IsArray()) {
        // Three channels get an alpha of 1. Any size but three or four throws in ReadVector, and
        // the channels are kept as given, without clamping.
        const Vec4 channels = json.size() == 3 ? Vec4(AsVector<Vec3>(json), 1) : AsVector<Vec4>(json);
        value = {channels.r, channels.g, channels.b, channels.a};
        return;
    }
    const auto color = json.IsString() ? ParseColor(json.AsString()) : std::nullopt;
    if (!color) throw Error("expected a colour such as \"#FF9A1F\"");
    value = *color;
}

std::optional<Color> ParseColor(std::string_view hex) {
    if (!hex.starts_with('#') || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    const char* end = hex.data() + hex.size();
    // Stopping short of the end means a character that is no hex digit. Eight digits just fill the
    // 32 bits.
    if (std::from_chars(hex.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // #FF9A1F becomes 0xFF9A1FFF, so alpha is 1 and green is 0x9A / 255, about 0.6.
    if (hex.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Json WriteValue(Vec2 value) {
    // Each float goes through Json's float constructor, so 1.1F is saved as 1.1.
    return Json::Array{value.x, value.y};
}

Json WriteValue(Vec3 value) {
    return Json::Array{value.x, value.y, value.z};
}

}  // namespace vantoria
