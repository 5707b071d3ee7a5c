#pragma once

#include <vector>

#include "engine/core/json.h"
#include "engine/scene/component.h"

namespace vantoria {

struct ActionInfo;

// A value at a time. In data: [time, value], the value being a number, a flag, a list of numbers or a colour.
struct AnimationKey {
    float time = 0;
    Vec4 value;
    int size = 1;  // How many numbers the value has.
};

void ReadValue(const Json& json, AnimationKey& key);

// Keys for one property of one object.
class AnimationTrack {
public:
    Ref<Object> target;  // The animator's own object when empty.
    // "position", "rotation", "scale" or "active"; "shift" or "turn", which go on top of the pose that the object was
    // made with; or a component's field or action, such as "Camera.fieldOfView".
    std::string property;
    std::vector<AnimationKey> keys;
    bool smooth = false;  // Eases out of each key and into the next.

    static void Describe(Type<AnimationTrack>& type);

    // Finds what it animates. Throws an Error when that is not there.
    void Bind(Object& animatorObject);
    void Apply(float time);

private:
    enum class Kind { Position, Rotation, Scale, Active, Shift, Turn, Member };

    Vec4 ValueAt(float time) const;
    void BindMember();
    void ApplyToMember(Vec4 value);

    Kind kind = Kind::Member;
    Pose restPose;
    Ref<Component> component;
    const ActionInfo* action = nullptr;
    Json assignment;  // {"field": value}, kept so that a frame allocates nothing.
};

}  // namespace vantoria
