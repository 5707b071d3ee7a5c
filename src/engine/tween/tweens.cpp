/*
 * Builds tweens of plain numbers and of an object's position, scale and rotation. Most hand
 * TweenVector a getter and a setter that carry the value in a Vec4, a lone number in x and a
 * vector in the first three. The track calls the getter when it begins, not when the tween is
 * made, so a delayed tween sets out from where the object then stands. TweenValue, whose start is
 * given, also carries the rotation and the typing, which work out their own result from its
 * running number.
 */
#include "engine/tween/tweens.h"
#include "engine/core/utf8.h"

namespace vantoria {
namespace {

// One of an object's vectors.
struct Property {
    Vec3 (Object::*get)() const;
    void (Object::*set)(Vec3);
};

// The getters and setters below keep a reference to the Property they are given, so it has to
// outlive the tween. These constants do; a temporary would not.
constexpr Property kPosition{&Object::position, &Object::SetPosition};
constexpr Property kLocalPosition{&Object::localPosition, &Object::SetLocalPosition};
constexpr Property kLocalScale{&Object::localScale, &Object::SetLocalScale};

Tween TweenProperty(Object& object, const Property& property, Vec3 to, float seconds) {
    // The object is held by plain reference. That holds because it is also the owner, and a track
    // whose owner is gone returns before it calls either function.
    const auto get = [&object, &property] { return Vec4{(object.*property.get)(), 0}; };
    const auto set = [&object, &property](Vec4 value) { (object.*property.set)(value); };
    return TweenVector(object, get, set, {to, 0}, seconds);
}

Tween TweenAxis(Object& object, const Property& property, int axis, float to, float seconds) {
    const auto get = [&object, &property, axis] { return Vec4{(object.*property.get)()[axis], 0, 0, 0}; };
    const auto set = [&object, &property, axis](Vec4 value) {
        // Read afresh at every step, so that only one coordinate is replaced and tweens of other
        // axes can run at the same time. With axis 1 and a value of 7, (3, 5, 0) becomes (3, 7,
        // 0).
        Vec3 vector = (object.*property.get)();
        vector[axis] = value.x;
        (object.*property.set)(vector);
    };
    return TweenVector(object, get, set, {to, 0, 0, 0}, seconds);
}

// Adds `offset(t)` to the value that the property has at the start. That value rides along in the tween's first three
// numbers, while the fourth runs from 0 to 1.
Tween TweenOffset(Object& object, const Property& property, float seconds, std::function<Vec3(float)> offset) {
    const auto get = [&object, &property] { return Vec4{(object.*property.get)(), 0}; };
    // The factor 1 - w shrinks the offset to nothing by the end, so the property lands on its
    // starting value whatever `offset` returns there.
    const auto set = [&object, &property, offset = std::move(offset)](Vec4 value) {
        (object.*property.set)(Vec3{value} + offset(value.w) * (1 - value.w));
    };
    // Being relative adds the start to the target: a scale of (2, 2, 2) runs from (2, 2, 2, 0) to
    // (2, 2, 2, 1), so the first three numbers stand still. Linear easing makes the fourth the
    // plain share of the time gone by.
    return TweenVector(object, get, set, {0, 0, 0, 1}, seconds).Relative().Eased(Ease::Linear);
}

// Where each character of the text ends, in bytes. A tag goes with the character after it.
std::vector<size_t> CharacterEnds(std::string_view text) {
    // The leading 0 stands for nothing typed yet, so ends[n] is the number of bytes that show n
    // characters, and the list is one longer than the text has characters.
    std::vector<size_t> ends = {0};
    for (size_t at = 0; at < text.size();) {
        // A "<" with no ">" after it is no tag and counts as an ordinary character.
        if (const size_t tagEnd = text[at] == '<' ? text.find('>', at) : text.npos; tagEnd != text.npos) {
            at = tagEnd + 1;
            continue;
        }
        // Steps over the first byte unseen, then over the rest of a character that takes several
        // bytes.
        for (++at; at < text.size() && !StartsCharacter(text[at]);) ++at;
        ends.push_back(at);
    }
    // Tags behind the last character belong to it: "a<b>c</b>" gives 0, 1, 5, and the 5 becomes 9.
    // A text of nothing but tags has the single entry 0, which becomes its full size, so it shows
    // whole from the start.
    ends.back() = text.size();
    return ends;
}

}  // namespace

Tween TweenValue(Object& owner, float from, float to, float seconds, std::function<void(float)> set) {
    // The start is the number given here, not one read from the owner.
    const auto get = [from] { return Vec4{from, 0, 0, 0}; };
    return TweenVector(
        owner, get, [set = std::move(set)](Vec4 value) { set(value.x); }, {to, 0, 0, 0}, seconds);
}

// An otherwise empty sequence that lasts `seconds`. If it is killed or its owner goes first, the
// callback does not run.
Tween DelayedCall(Object& owner, float seconds, std::function<void()> callback) {
    return Sequence(owner).AppendInterval(seconds).OnComplete(std::move(callback));
}

Tween TweenMove(Object& object, Vec3 position, float seconds) {
    return TweenProperty(object, kPosition, position, seconds);
}

Tween TweenLocalMove(Object& object, Vec3 position, float seconds) {
    return TweenProperty(object, kLocalPosition, position, seconds);
}

Tween TweenMoveAxis(Object& object, int axis, float coordinate, float seconds) {
    return TweenAxis(object, kPosition, axis, coordinate, seconds);
}

Tween TweenLocalMoveAxis(Object& object, int axis, float coordinate, float seconds) {
    return TweenAxis(object, kLocalPosition, axis, coordinate, seconds);
}

Tween TweenScale(Object& object, Vec3 scale, float seconds) {
    return TweenProperty(object, kLocalScale, scale, seconds);
}

// Moves the three angles as plain numbers and builds a rotation from them at each step, so a way
// from 0 to 720 passes 360 at half progress. The start comes from the current rotation, which
// keeps no count of whole turns.
Tween TweenRotate(Object& object, Vec3 angles, float seconds) {
    const auto get = [&object] { return Vec4{EulerAngles(object.rotation()), 0}; };
    return TweenVector(
        object, get, [&object](Vec4 value) { object.SetRotation(Euler(value)); }, {angles, 0}, seconds);
}

Tween TweenRotation(Object& object, Quat rotation, float seconds) {
    // The start is taken at the first step and kept for later ones, loops included. TweenValue
    // only supplies t from 0 to 1, so a From would change t and not the rotation it sets out from.
    const auto turn = [&object, rotation, start = std::optional<Quat>()](float t) mutable {
        if (!start) start = object.rotation();
        object.SetRotation(Slerp(*start, rotation, t));
    };
    return TweenValue(object, 0, 1, seconds, turn);
}

Tween TweenPunchScale(Object& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // Counts half waves of the sine, out and back in turn: a vibrato of 10 over 0.5 seconds gives
    // 5. At least two, so that a short punch still goes both ways, and a whole number, so that the
    // sine ends at zero.
    const float swings = std::max(2.0F, std::floor(static_cast<float>(vibrato) * seconds));
    return TweenOffset(object, kLocalScale, seconds, [=](float t) {
        const float swing = std::sin(t * swings * kPi);
        // Only the swings against `punch` are weakened; an elasticity of 0 removes them.
        return punch * (swing < 0 ? swing * Clamp01(elasticity) : swing);
    });
}

Tween TweenTyping(Object& owner, std::string text, float seconds, std::function<void(std::string_view)> set) {
    std::vector<size_t> ends = CharacterEnds(text);
    // Has to be taken before `ends` is moved into the function below.
    const auto characters = static_cast<float>(ends.size() - 1);
    // The function owns the text, and what it reports is a view into that copy, so a setter that
    // wants to keep the characters must copy them. Starting `shown` at -1 lets the first step
    // report even when no character is due, which clears what stood there.
    auto type = [text = std::move(text), ends = std::move(ends), set = std::move(set),
                 shown = -1](float count) mutable {
        // The count can run past the end, as in an incremental loop, and must not index beyond
        // `ends`.
        const int typed = std::clamp(RoundToInt(count), 0, static_cast<int>(ends.size()) - 1);
        // Several frames may round to the same count; the setter hears of it only when it changes.
        if (std::exchange(shown, typed) != typed) set(std::string_view(text).substr(0, ends[typed]));
    };
    return TweenValue(owner, 0, characters, seconds, std::move(type)).Eased(Ease::Linear);
}

}  // namespace vantoria
