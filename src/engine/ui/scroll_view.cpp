/*
 * Keeps one distance, scrolled, and shows it through the content's offset and the thumb's anchor.
 * Drag events only change that distance and add up the frame's movement; OnLateUpdate then turns
 * the movement into a speed or, without a touch, lets Coast carry on with it. The wheel, Reveal
 * and SetNormalizedPosition go through JumpTo, which stops the motion, stays within the range and
 * shows the result at once.
 */
#include "engine/ui/scroll_view.h"

#include "engine/device/screen.h"
#include "engine/scene/type.h"
#include "engine/ui/rect_transform.h"

namespace vantoria {
namespace {

constexpr float kWheelStep = 160;
constexpr float kOverscrollGrip = 0.4F;  // How much of a drag past the end moves the content.
constexpr float kRestingSpeed = 20;
constexpr float kLeastThumbShare = 0.08F;
// Rates per second.
constexpr float kFriction = 2.5F;
constexpr float kSpringBack = 14;
constexpr float kSpeedTracking = 20;

float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("content", &ScrollView::content);
    type.Field("thumb", &ScrollView::thumb);
    type.Field("horizontal", &ScrollView::horizontal);
}

RectTransform& ScrollView::viewport() const {
    // The content must have a parent, whose rectangle is the window that it is seen through.
    return RectTransform::Of(*content->object().parent());
}

float ScrollView::range() const {
    return std::max(0.0F, LengthOf(content->rect()) - LengthOf(viewport().rect()));
}

float ScrollView::normalizedPosition() const {
    return InverseLerp(0, range(), scrolled);
}

void ScrollView::SetNormalizedPosition(float position) {
    JumpTo(position * range());
}

// With a view of 400 and a part of 100, the part's middle may lie up to 150 from the view's. At
// 200 it scrolls by 50. A part longer than the view has no play and is centred, as far as the
// range allows.
void ScrollView::Reveal(RectTransform& part) {
    const Rect onScreen = part.screenRect();
    const Rect box = RectBetween(viewport().ScreenToLocal(onScreen.min()), viewport().ScreenToLocal(onScreen.max()));
    const Rect view = viewport().rect();
    const float fromMiddle = Along(box.center() - view.center());
    const float play = std::max(0.0F, LengthOf(view) - LengthOf(box)) / 2;
    JumpTo(scrolled + fromMiddle - std::clamp(fromMiddle, -play, play));
}

void ScrollView::JumpTo(float distance) {
    velocity = 0;
    scrolled = std::clamp(distance, 0.0F, range());
    Show();
}

void ScrollView::OnGrab(const PointerEvent&) {
    velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    isDragged = true;
    // Converting both points and subtracting cancels the viewport's position and leaves its scale
    // and rotation in effect.
    const Vec2 moved =
        viewport().ScreenToLocal(event.position) - viewport().ScreenToLocal(event.position - event.delta);
    const bool isPastTheEnd = scrolled < 0 || scrolled > range();
    const float step = -Along(moved) * (isPastTheEnd ? kOverscrollGrip : 1);
    scrolled += step;
    draggedThisFrame += step;
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    isDragged = false;
}

void ScrollView::OnWheel(float notches) {
    JumpTo(scrolled - notches * kWheelStep);
}

void ScrollView::OnDisable() {
    velocity = 0;
    restingOn.reset();
}

void ScrollView::OnLateUpdate() {
    const std::pair surroundings{content->object().treeVersion(), Screen::Get().size()};
    const bool isTouched = isDragged || draggedThisFrame != 0;
    // A resting view costs no more than this comparison. JumpTo need not wake it, since it calls
    // Show itself.
    if (!isTouched && restingOn == surroundings) return;

    const float seconds = Time::unscaledDeltaTime();
    const float before = scrolled;
    if (!isTouched) {
        Coast(seconds);
    } else if (seconds > 0) {
        // In a frame of 0.016 seconds about 73% of the old speed is kept and 27% comes from this
        // frame. A finger that holds still adds zeros, so the speed dies away before the release.
        velocity = Lerp(draggedThisFrame / seconds, velocity, Decay(kSpeedTracking, seconds));
    }
    draggedThisFrame = 0;
    Show();
    restingOn.reset();
    if (!isTouched && scrolled == before) restingOn = surroundings;
}

// Inside the range only friction acts. Past an end the speed fades faster and the overshoot
// shrinks: 50 becomes about 25 after 0.05 seconds. Less than 1 unit snaps to the end, and low
// speeds become 0, so that the view can come to rest.
void ScrollView::Coast(float seconds) {
    const float nearestInside = std::clamp(scrolled, 0.0F, range());
    const float overshoot = scrolled - nearestInside;
    velocity *= Decay(overshoot == 0 ? kFriction : 2 * kSpringBack, seconds);
    if (std::abs(velocity) < kRestingSpeed) velocity = 0;
    const float kept = std::abs(overshoot) < 1 ? 0 : overshoot * Decay(kSpringBack, seconds);
    scrolled = nearestInside + kept + velocity * seconds;
}

void ScrollView::Show() {
    content->anchoredPosition = horizontal ? Vec2{-scrolled, 0} : Vec2{0, scrolled};
    if (!thumb) return;
    const float hidden = range();
    thumb->object().parent()->SetActive(hidden > 0);
    if (hidden <= 0) return;
    // With content of 1000 in a view of 250, the thumb takes a quarter of its track; scrolled by
    // 375, it starts at 0.375. Clamping keeps it on the track during an overshoot.
    const float share = std::max(1 - hidden / LengthOf(content->rect()), kLeastThumbShare);
    const float start = (1 - share) * Clamp01(scrolled / hidden);
    thumb->anchor =
        horizontal ? Anchor{{start, 0}, {start + share, 1}} : Anchor{{0, 1 - start - share}, {1, 1 - start}};
}

}  // namespace vantoria
