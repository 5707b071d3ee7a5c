/*
 * Plays keyed values onto one property of one object. Bind runs first and does the slow work once:
 * it checks the keys, turns the property's name into a kind and, for a component's member, looks
 * up the component and prepares the JSON to write with. Apply then finds the value for a time and
 * writes it, to the object itself or through that JSON. The checks in Bind are what ValueAt relies
 * on.
 */
#include "engine/render/animation_track.h"

#include "engine/scene/type.h"

namespace vantoria {

void ReadValue(const Json& json, AnimationKey& key) {
    if (!json.IsArray() || json.size() != 2) throw Error("expected [time, value]");
    key.time = json.AsArray()[0].AsFloat();
    const Json& value = json.AsArray()[1];
    if (value.IsString()) {
        key.value = ReadRecord<Color>(value).rgba();
        key.size = 4;
    } else if (value.IsArray()) {
        key.size = static_cast<int>(value.size());
        // Must come before the loop, as the value has room for four numbers.
        if (key.size > 4) throw Error("a key holds four numbers at most");
        for (int i = 0; i < key.size; ++i) key.value[i] = value.AsArray()[i].AsFloat();
    } else {
        // A single number fills all four places, so a scale key of 2 scales evenly along each
        // axis.
        key.value = Vec4(value.IsBool() ? static_cast<float>(value.AsBool()) : value.AsFloat());
    }
}

void AnimationTrack::Describe(Type<AnimationTrack>& type) {
    type.Field("target", &AnimationTrack::target);
    type.Field("property", &AnimationTrack::property);
    type.Field("keys", &AnimationTrack::keys);
    type.Field("smooth", &AnimationTrack::smooth);
}

void AnimationTrack::Bind(Object& animatorObject) {
    if (keys.empty()) throw Error("the track of \"{}\" has no keys", property);
    // ValueAt searches by halves and needs the order. Equal times are allowed and make a jump:
    // with 5 and then 9 both at time 1, the value runs up to 5 and is 9 from time 1 on.
    if (!std::ranges::is_sorted(keys, {}, &AnimationKey::time)) {
        throw Error("the keys of \"{}\" are out of order", property);
    }
    if (!target) target = animatorObject;
    restPose = {target->localPosition(), target->localRotation()};

    constexpr std::array<std::string_view, 6> kOwnProperties{"position", "rotation", "scale",
                                                             "active",   "shift",    "turn"};
    // The names stand in the order of Kind, so the index is the kind. A name that is not found
    // gives 6, which is Member; both lists must change together.
    kind = static_cast<Kind>(std::ranges::find(kOwnProperties, property) - kOwnProperties.begin());
    if (kind == Kind::Member) BindMember();
}

void AnimationTrack::BindMember() {
    const size_t dot = property.find('.');
    const std::string typeName = property.substr(0, dot);
    // Without a dot, npos + 1 wraps round to 0 and both parts are the whole name.
    const std::string member = property.substr(dot + 1);
    const auto& components = target->components();
    const auto found = std::ranges::find_if(components, [&](auto& each) { return each->type().IsNamed(typeName); });
    if (found == components.end()) throw Error("{} has no \"{}\" to animate", target->name, property);
    component = found->get();
    action = component->type().FindAction(member);

    bool hasField = false;
    // A field may be declared by a base type, so the whole chain is searched.
    for (const TypeInfo* type = &component->type(); type; type = type->base) {
        hasField |= std::ranges::any_of(type->fields, [&](const auto& field) { return field->name == member; });
    }
    if (!action && !hasField) throw Error("{} has no \"{}\" to animate", typeName, member);
    // The first key alone decides between a plain number and a list, and how long the list is.
    // ApplyToMember goes by the same key.
    assignment = Json::Object{{member, keys[0].size == 1 ? Json() : Json(Json::Array(keys[0].size))}};
}

Vec4 AnimationTrack::ValueAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &AnimationKey::time);
    // Before the first key its value holds, and after the last key the last one's does.
    if (next == keys.begin()) return next->value;
    const AnimationKey& last = next[-1];
    if (next == keys.end() || kind == Kind::Active) return last.value;
    // Here last.time <= time < next->time, so the span is never zero. Between keys at 1 and 3,
    // time 1.5 gives 0.25, which smooth turns into about 0.156.
    const float share = InverseLerp(last.time, next->time, time);
    return glm::mix(last.value, next->value, smooth ? glm::smoothstep(0.0F, 1.0F, share) : share);
}

void AnimationTrack::Apply(float time) {
    if (!target) return;
    const Vec4 value = ValueAt(time);
    switch (kind) {
        case Kind::Position: target->SetLocalPosition(value); break;
        case Kind::Rotation: target->SetLocalRotation(Euler(value)); break;
        case Kind::Scale: target->SetLocalScale(value); break;
        case Kind::Active: target->SetActive(value.x != 0); break;
        // Added to the rest pose and not to the current one, or the shift would pile up with each
        // call.
        case Kind::Shift: target->SetLocalPosition(restPose.position + Vec3(value)); break;
        case Kind::Turn: target->SetLocalRotation(restPose.rotation * Euler(value)); break;
        case Kind::Member: ApplyToMember(value); break;
    }
}

void AnimationTrack::ApplyToMember(Vec4 value) {
    if (!component) return;
    Json& argument = assignment.AsObject()[0].second;
    if (argument.IsArray()) {
        for (int i = 0; i < keys[0].size; ++i) argument.AsArray()[i] = double{value[i]};
    } else {
        argument = double{value.x};
    }
    if (action) return action->call(*component, argument);
    Reader reader{.object = target.get()};
    // Read takes an untyped address; the cast to void* gives that of the whole object, which may
    // differ from that of its Component base.
    component->type().Read(dynamic_cast<void*>(component.get()), assignment, reader);
}

}  // namespace vantoria
