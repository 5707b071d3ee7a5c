/*
 * Implements stateless helpers: walks over object trees, a timed glide, sequence formulas, and the
 * formatting of numbers, times and colours. The tree walks handle a node before its children. The
 * time texts share PartOf, which cuts one unit out of a span, while the versions that take plain
 * seconds divide by hand. The coloured texts build on one another, from ToHex up to GetColorName.
 */
#include "foundation/jmethod.h"

#include "engine/core/error.h"
#include "engine/core/json_values.h"
#include "engine/core/number_text.h"
#include "foundation/layer.h"

namespace vantoria::JMethod {
namespace {

constexpr int kSecondsPerMinute = 60;

std::string TwoDigits(double number) {
    return PaddedText(number, 2);
}

// Counts the whole span in Unit and keeps the remainder within the next larger unit. A span of
// 3725 seconds is 62 whole minutes, and 62 % 60 gives "02"; its seconds are 3725 % 60, "05".
template <class Unit>
std::string PartOf(TimeSpan span, int perLargerUnit) {
    return TwoDigits(static_cast<double>(std::chrono::duration_cast<Unit>(span).count() % perLargerUnit));
}

// Every team but "blue" is red, an unknown name included.
std::string TeamHex(std::string_view team) {
    return ToHex(team == "blue" ? Color32(0, 0, 255, 255) : Color32(255, 0, 0, 255));
}

}  // namespace

Object* Search(Object& node, std::string_view name) {
    return node.name == name ? &node : node.FindBelow(name);
}

void ChangeTagsRecursively(Object& node, std::string_view tag) {
    node.tag = tag;
    for (Object* child : node.children()) ChangeTagsRecursively(*child, node.tag);
}

void ChangeLayersRecursively(Object& node, int layer) {
    node.SetLayer(layer);
    for (Object* child : node.children()) ChangeLayersRecursively(*child, layer);
}

void ChangeLayersRecursively(Object& node, std::string_view layerName) {
    constexpr std::pair<std::string_view, int> kLayers[] = {
        {"Scenery", Layer::kScenery}, {"Actor", Layer::kActor}, {"Evading", Layer::kEvading},
        {"Prop", Layer::kProp},       {"Enemy", Layer::kEnemy}, {"Reflector", Layer::kReflector}};
    // The name is resolved before the walk begins, so an unknown one throws with no node changed.
    for (const auto& [name, layer] : kLayers) {
        if (name == layerName) return ChangeLayersRecursively(node, layer);
    }
    throw Error("there is no layer \"{}\"", layerName);
}

Routine IEnum_movePosAndRot(Ref<Object> node, Vec3 position, Quat rotation) {
    constexpr float kMoveSeconds = 2;
    // The node is tested again after each wait, since it may be destroyed in between. Each step
    // blends from the pose the node has now, not from the one it started with, so the glide isn't
    // even: at t = 0.5 it covers half of what is left, not half of the whole way.
    for (float t = 0; t < 1 && node;) {
        t += Time::stepLength() / kMoveSeconds;
        node->SetPose({Lerp(node->position(), position, t), Lerp(node->rotation(), rotation, t)});
        co_await NextStep{};
    }
}

// Terms count from n = 1, here and in the three functions below. With a = 2, d = 3 and n = 4 the
// term is 11, and the sum 2 + 5 + 8 + 11 is 26.
float GetArithmeticSequence(float a, float d, float n) {
    return a + (n - 1) * d;
}

float GetArithmeticSequenceSum(float a, float d, float n) {
    return (a + a + (n - 1) * d) * n * 0.5F;
}

float GetGeometricSequence(float a, float r, float n) {
    return a * std::pow(r, n - 1);
}

float GetGeometricSequenceSum(float a, float r, float n) {
    // A ratio of 1 would divide by zero, and its terms are all equal anyway. With a = 2, r = 3 and
    // n = 4 the other branch gives 2 * 80 / 2 = 80, which is 2 + 6 + 18 + 54.
    return r == 1 ? n * a : a * (std::pow(r, n) - 1) / (r - 1);
}

float RoundToNearestMultiple(float x, float m) {
    // In the default rounding mode a tie goes to the even quotient: with m = 2, 5 becomes 4 but 7
    // becomes 8. In all three functions m must not be 0, which would give NaN.
    return std::nearbyint(x / m) * m;
}

float CeilToNearestMultiple(float x, float m) {
    return std::ceil(x / m) * m;
}

float FloorToNearestMultiple(float x, float m) {
    return std::floor(x / m) * m;
}

std::string ToStr(float value, int digits) {
    std::string text = FloatText(value);
    const size_t point = text.find('.');
    // Without a point there is nothing to cut, and cutting a text with an exponent would lose the
    // exponent.
    if (point == text.npos || text.find('E') != text.npos) return text;
    // The search starts at the last decimal to keep. With two digits "1.2345" ends at the 3 and
    // gives "1.23", while "1.2003" runs past the zeros and stays whole. Zero digits count as one.
    const size_t last = text.find_first_not_of('0', point + std::max(digits, 1));
    return last == text.npos ? text : text.substr(0, last + 1);
}

std::string GetMinuteAndSecond(int seconds) {
    const int minutes = seconds / kSecondsPerMinute;
    return TwoDigits(minutes) + ":" + TwoDigits(seconds % kSecondsPerMinute);
}

// These two round first, so that 119.6 seconds read as 2:00 and never as 1:60.
std::string ToMinuteAndSecond(float seconds) {
    const int whole = RoundToInt(std::round(seconds));
    const int minutes = whole / kSecondsPerMinute;
    return TwoDigits(minutes) + " : " + TwoDigits(whole % kSecondsPerMinute);
}

int ToMinuteAndSecondInt(float seconds) {
    using Limits = std::numeric_limits<int>;
    // Held in 64 bits because the factor of 100 can leave the range of int: 2147483647 seconds are
    // 35791394 minutes, and 3579139400 doesn't fit. The clamp then gives the nearest int.
    const int64_t whole = RoundToInt(std::round(seconds));
    return static_cast<int>(
        std::clamp<int64_t>(whole / kSecondsPerMinute * 100 + whole % kSecondsPerMinute, Limits::min(), Limits::max()));
}

namespace {

// Whole hours are lost here, so both callers put them in front themselves.
std::string MinutesAndSeconds(TimeSpan span) {
    constexpr int kMinutesPerHour = 60;
    return PartOf<std::chrono::minutes>(span, kMinutesPerHour) + ":" +
           PartOf<std::chrono::seconds>(span, kSecondsPerMinute);
}

}  // namespace

// A wait of an hour or more, as after the clock was put back, would otherwise pass for one of a few minutes.
std::string MMSS(TimeSpan span) {
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(span).count();
    return (hours > 0 ? TwoDigits(static_cast<double>(hours)) + ":" : "") + MinutesAndSeconds(span);
}

std::string HHMMSS(TimeSpan span) {
    // Hours wrap at a day, unlike in MMSS: a span of 25 hours begins with "01" here and with "25"
    // there.
    constexpr int kHoursPerDay = 24;
    return PartOf<std::chrono::hours>(span, kHoursPerDay) + ":" + MinutesAndSeconds(span);
}

// Alpha is left out; the angle-bracket form of GetColorString adds a fixed "ff" after these six
// digits.
std::string ToHex(Color32 color) {
    return fmt::format("{:02X}{:02X}{:02X}", color.r, color.g, color.b);
}

std::string GetColorString(Color32 color, std::string_view message) {
    return fmt::format("<color=#{}ff>{}</color>", ToHex(color), message);
}

std::string GetColorString(std::string_view team, std::string_view message) {
    return fmt::format("[{}]{}[-]", TeamHex(team), message);
}

std::string GetColorName(std::string_view team, int level, std::string_view name) {
    return GetColorString(team, fmt::format("<Lv.{}> {}", level, name));
}

Color HexToColor(std::string_view hex) {
    const auto color = ParseColor(fmt::format("#{}", hex.substr(0, 6)));
    if (!color) throw Error("\"{}\" is not a colour", hex);
    return *color;
}

}  // namespace vantoria::JMethod
