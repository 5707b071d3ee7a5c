#pragma once

#include <glm/gtc/type_precision.hpp>

#include "engine/device/clock.h"
#include "engine/scene/component.h"

// Small helpers for object trees, sequences, and the texts of numbers, times and colours.
namespace vantoria::JMethod {

using Color32 = glm::u8vec4;

// Depth first, starting with the node itself.
Object* Search(Object& node, std::string_view name);
void ChangeTagsRecursively(Object& node, std::string_view tag);
inline void SetTagRecursively(Object& object, std::string_view tag) {
    ChangeTagsRecursively(object, tag);
}
void ChangeLayersRecursively(Object& node, int layer);
// "Scenery", "Actor", "Evading", "Prop", "Enemy" or "Reflector"; throws for any other name.
void ChangeLayersRecursively(Object& node, std::string_view layerName);
// Glides the node to the pose in two seconds of physics time.
Routine IEnum_movePosAndRot(Ref<Object> node, Vec3 position, Quat rotation);

template <class T>
void DestroyAndClear(std::vector<Ref<T>>& components) {
    for (const Ref<T>& component : components) {
        if (component) component->object().Destroy();
    }
    components.clear();
}

float GetArithmeticSequence(float a, float d, float n);
float GetArithmeticSequenceSum(float a, float d, float n);
float GetGeometricSequence(float a, float r, float n);
float GetGeometricSequenceSum(float a, float r, float n);
float RoundToNearestMultiple(float x, float m);
float CeilToNearestMultiple(float x, float m);
float FloorToNearestMultiple(float x, float m);

// Cut after that many decimals, or after the first later one that is not 0.
std::string ToStr(float value, int digits);
std::string GetMinuteAndSecond(int seconds);   // "02:05"
std::string ToMinuteAndSecond(float seconds);  // "02 : 05"
int ToMinuteAndSecondInt(float seconds);       // 205
// "02:05", and "01:02:05" for a span of an hour or more.
std::string MMSS(TimeSpan span);
// "01:02:05"; the days are dropped.
std::string HHMMSS(TimeSpan span);

std::string ToHex(Color32 color);
std::string GetColorString(Color32 color, std::string_view message);
std::string GetColorString(std::string_view team, std::string_view message);
std::string GetColorName(std::string_view team, int level, std::string_view name);
// "RRGGBB". Throws an Error at anything else.
Color HexToColor(std::string_view hex);

}  // namespace vantoria::JMethod
