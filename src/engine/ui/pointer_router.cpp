#include "engine/ui/pointer_router.h"

#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/element_list.h"
#include "engine/ui/rect_transform.h"

namespace vantoria {
namespace {

// A finger that rests is never quite still. As a share of the screen's height.
constexpr float kDragThreshold = 0.015F;
constexpr int kKeyFingerId = -100;
// A double tap's second touch comes within this, in real seconds, and within this share of the screen's height.
constexpr double kSecondTapSeconds = 0.4;
constexpr float kSecondTapReach = 0.15F;

bool Hears(const PointerListener& listener) {
    return listener.takesTouches();
}

bool Hears(const DragListener&) {
    return true;
}

template <class Listener>
Object* NearestWith(Object* object) {
    for (; object; object = object->parent()) {
        for (const auto& component : object->components()) {
            const auto* listener = dynamic_cast<const Listener*>(component.get());
            if (component->enabled() && listener && Hears(*listener)) return object;
        }
    }
    return nullptr;
}

Object* IfInteractable(Object* object) {
    const Selectable* control = object ? object->Get<Selectable>() : nullptr;
    return control && !control->interactable ? nullptr : object;
}

// Every listener hears, also when an earlier one has switched the object off: a close button still clicks audibly.
template <class Listener, class Param, class Arg>
void Tell(Object* object, void (Listener::*message)(Param), const Arg& argument) {
    for (size_t i = 0; object && i < object->components().size(); ++i) {
        Component* component = object->components()[i].get();
        auto* listener = dynamic_cast<Listener*>(component);
        if (listener && component->enabled()) Guarded(component, [&] { (listener->*message)(argument); });
    }
}

}  // namespace

bool ListensToPointer(const Object& object) {
    const auto listens = [](const auto& component) {
        const auto* listener = dynamic_cast<const PointerListener*>(component.get());
        return listener && listener->takesTouches();
    };
    return std::ranges::any_of(object.components(), listens);
}

void PointerRouter::Update() {
    UpdateHover();
    for (const Touch& touch : Input::Get().touches()) Follow(touch);
    ReleaseFinishedPresses();
    if (!Input::Get().wantsText) PressBoundButtons();
}

Object* PointerRouter::PressableAt(Vec2 point) {
    return NearestWith<PointerListener>(elements.HitTest(point));
}

std::optional<Vec2> PointerRouter::ReachablePoint(const Element& element) {
    // The middle first; the others are for what lies partly under something else, as a scrim under its popup.
    static constexpr Vec2 kProbes[] = {{0.5F, 0.5F}, {0.1F, 0.5F}, {0.9F, 0.5F}, {0.5F, 0.1F}, {0.5F, 0.9F}};
    const Rect shown = Overlap(element.placement.Bounds(element.rect->placedRect()), element.clip);
    for (const Vec2& probe : kProbes) {
        const Vec2 point = shown.min() + shown.size() * probe;
        if (PressableAt(point) == &element.rect->object()) return point;
    }
    return {};
}

bool PointerRouter::IgnoresTapAt(Vec2 point) {
    const Object* pressed = IfInteractable(PressableAt(point));
    return pressed && SecondTapAt(*pressed, point) != SecondTap::No;
}

// One tap, one effect. BUY turns into UPGRADE under the finger, SIGN IN into SIGN OUT, and a switch flips back: a
// double tap must neither buy twice nor undo with its second tap. A quick tap beside the first button is another
// matter, and so is one on a control that is tapped fast on purpose, as a battle's buttons and page turners are.
PointerRouter::SecondTap PointerRouter::SecondTapAt(const Object& pressed, Vec2 point) const {
    const bool isSoon = Time::unscaledTime() < lastClick.time + kSecondTapSeconds;
    const bool isNear = distance(point, lastClick.point) < kSecondTapReach * Screen::Get().height();
    if (!isSoon || !isNear) return SecondTap::No;
    if (&pressed == lastClick.object.get()) {
        const Button* button = pressed.Get<Button>();
        return button && button->countsEveryTap ? SecondTap::No : SecondTap::OnTheSame;
    }
    return lastClick.bounds.Contains(point) ? SecondTap::OnAnother : SecondTap::No;
}

void PointerRouter::UpdateHover() {
    const Input& input = Input::Get();
    Object* under = input.hasMouse() ? elements.HitTest(input.pointerPosition()) : nullptr;
    elements.hovered = input.isPointerHeld() ? nullptr : NearestWith<PointerListener>(under);
    if (input.wheel() != 0) Tell(NearestWith<DragListener>(under), &DragListener::OnWheel, input.wheel());
}

void PointerRouter::Follow(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) return Begin(touch);
    const auto press = std::ranges::find(presses, touch.fingerId, [](const Press& p) { return p.event.fingerId; });
    if (press == presses.end()) return;
    Move(*press, touch.position);
    if (!touch.hasEnded()) return;

    const Press ended = *press;
    presses.erase(press);
    const bool isStillOnIt = ended.pressed && ended.pressed == PressableAt(touch.position);
    End(ended, touch.phase == TouchPhase::Ended && isStillOnIt);
}

void PointerRouter::Begin(const Touch& touch) {
    Object* hit = elements.HitTest(touch.position);
    Object* pressed = IfInteractable(NearestWith<PointerListener>(hit));
    const SecondTap secondTap = pressed ? SecondTapAt(*pressed, touch.position) : SecondTap::No;
    // The same button is still held as usual, as a fire button is, but it does not click again.
    if (secondTap == SecondTap::OnAnother) pressed = nullptr;
    const Press press{.event = {touch.fingerId, touch.position},
                      .start = touch.position,
                      .pressed = pressed,
                      .dragged = IfInteractable(NearestWith<DragListener>(hit)),
                      .mayClick = secondTap == SecondTap::No};
    if (!press.pressed && !press.dragged) return;
    presses.push_back(press);
    Tell(press.dragged.get(), &DragListener::OnGrab, press.event);
    Tell(press.pressed.get(), &PointerListener::OnPointerDown, press.event);
}

void PointerRouter::Move(Press& press, Vec2 position) {
    if (position == press.event.position) return;
    press.event.delta = position - press.event.position;
    press.event.position = position;
    if (!press.dragged) return;

    const bool dragsWhatItPressed = press.dragged == press.pressed;
    if (!press.isDragging && !dragsWhatItPressed) {
        if (distance(position, press.start) < kDragThreshold * Screen::Get().height()) return;
        // The finger is scrolling a list, and the button that it came down on lets go without a click.
        Tell(std::exchange(press.pressed, nullptr).get(), &PointerListener::OnPointerUp, press.event);
    }
    press.isDragging = true;
    Tell(press.dragged.get(), &DragListener::OnDrag, press.event);
}

// Two fingers on one button click it once, as they leave it together.
void PointerRouter::End(Press press, bool mayClick) {
    Tell(press.pressed.get(), &PointerListener::OnPointerUp, press.event);
    const bool isHeldStill = std::ranges::find(presses, press.pressed, &Press::pressed) != presses.end();
    if (mayClick && press.mayClick && !isHeldStill && press.pressed && press.pressed->isActive()) {
        if (press.key.empty()) {
            const Rect bounds = RectTransform::Of(*press.pressed).screenRect();
            lastClick = {press.pressed, bounds, press.event.position, Time::unscaledTime()};
        }
        Tell(IfInteractable(press.pressed.get()), &PointerListener::OnPointerClick, press.event);
    }
    if (press.isDragging) Tell(press.dragged.get(), &DragListener::OnEndDrag, press.event);
}

// Those of keys that have come up, and those whose element has been switched off under the finger.
void PointerRouter::ReleaseFinishedPresses() {
    const auto isSwitchedOff = [](const Ref<Object>& object) { return object && !object->isActive(); };
    for (size_t i = presses.size(); i-- > 0;) {
        const bool keyIsUp = !presses[i].key.empty() && !Input::Get().IsKeyHeld(presses[i].key);
        if (!keyIsUp && !isSwitchedOff(presses[i].pressed) && !isSwitchedOff(presses[i].dragged)) continue;
        const Press ended = presses[i];
        presses.erase(presses.begin() + i);
        End(ended, keyIsUp && ended.pressed && ended.pressed == PressableAt(ended.event.position));
    }
}

void PointerRouter::PressBoundButtons() {
    // By index, as a press may switch buttons on and off.
    for (size_t i = 0; i < buttons.size(); ++i) {
        const std::string& key = buttons[i]->key;
        if (key.empty() || !Input::Get().IsKeyDown(key)) continue;
        if (std::ranges::find(presses, key, &Press::key) == presses.end()) PressWithKey(key);
    }
}

// Of the buttons that share the key, the foremost that a finger could press.
void PointerRouter::PressWithKey(const std::string& key) {
    const std::span<const Element> shown = elements.Collect();
    for (auto element = shown.rbegin(); element != shown.rend(); ++element) {
        const auto* button = dynamic_cast<Button*>(element->rect->parts().selectable);
        if (!button || button->key != key || !button->interactable) continue;
        const std::optional<Vec2> point = ReachablePoint(*element);
        if (!point) continue;
        const Press press{.event = {kKeyFingerId, *point}, .key = key, .pressed = button->object()};
        presses.push_back(press);
        return Tell(press.pressed.get(), &PointerListener::OnPointerDown, press.event);
    }
}

}  // namespace vantoria
