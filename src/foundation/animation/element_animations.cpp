/*
 * Runs four kinds of small animation on the object that each component sits on. UiAni works out
 * its state anew in each update from a running time t, while the others start tweens and let these
 * carry the motion; JAniSimple also turns a node by hand in each update. Two of them chain tweens
 * through completion callbacks, which hold Refs because they run long after the method that made
 * them has returned. ToggleMenu keeps its tween, so that a new slide can replace one that is still
 * running.
 */
#include "foundation/animation/element_animations.h"

#include "engine/scene/type.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"

namespace vantoria {

void UiAni::Describe(Type<UiAni>& type) {
    type.Field("aCurve_alpha", &UiAni::aCurve_alpha);
    type.Field("aCurve_scale", &UiAni::aCurve_scale);
    type.Field("speed", &UiAni::speed);
    type.Field("isOneTime", &UiAni::isOneTime);
}

void UiAni::OnCreate() {
    // Without a Graphic cr stays null, and OnUpdate then animates the scale alone.
    cr = object().Get<Graphic>();
}

void UiAni::OnEnable() {
    // A looping animation keeps its phase while it is disabled; a one-time one plays from the
    // start again.
    if (isOneTime) t = 0;
}

void UiAni::OnUpdate() {
    if (Time::timeScale() <= 0) return;
    t += Time::unscaledDeltaTime() * speed;
    // A loop wraps at 1: 0.95 plus a step of 0.1 goes on at 0.05. A one-time animation lets t grow
    // past 1 and keeps evaluating the curves there.
    if (!isOneTime) t = Repeat(t, 1);
    if (cr) cr->opacity = aCurve_alpha.Evaluate(t);
    // This replaces the object's own scale on all three axes: a curve value of 0 gives 1, and 0.2
    // gives 1.2.
    object().SetLocalScale(Vec3{aCurve_scale.Evaluate(t) + 1});
}

void JAniSimple::Describe(Type<JAniSimple>& type) {
    type.Field("rotateBy", &JAniSimple::rotateBy);
    type.Field("target", &JAniSimple::target);
    type.Field("TargetColor", &JAniSimple::TargetColor);
}

void JAniSimple::OnStart() {
    constexpr float kFadeSeconds = 0.2F;
    Image* image = object().Get<Image>();
    if (!image) return;
    // The first fade starts from the image's own colour, and all later ones from white.
    TweenColor(*image, TargetColor, kFadeSeconds).OnComplete([target = Ref<Image>(image), color = TargetColor] {
        // One round takes 0.4 seconds, to white and back. The colour was copied in OnStart, so a
        // later change of TargetColor does not reach the loop.
        Sequence(target->object())
            .Append(TweenColor(*target, kWhite, kFadeSeconds))
            .Append(TweenColor(*target, color, kFadeSeconds))
            .Loops(kForever);
    });
}

void JAniSimple::OnUpdate() {
    // At 90 degrees a second, a frame of 0.1 seconds turns the target by 9.
    if (target) target->Rotate(rotateBy * Time::deltaTime());
}

void SimpleTextMove::Describe(Type<SimpleTextMove>& type) {
    type.Field("TargetLoc", &SimpleTextMove::TargetLoc);
    type.Field("StartLoc", &SimpleTextMove::StartLoc);
    type.Field("TargetSpeed", &SimpleTextMove::TargetSpeed);
}

void SimpleTextMove::Slide() {
    const auto again = [self = Ref<SimpleTextMove>(this)] {
        // The component may be gone by the time the tween completes, and the chain ends here then.
        if (!self) return;
        RectTransform::Of(self->object()).anchoredPosition = self->StartLoc;
        self->Slide();
    };
    // The first pass starts from wherever the element stands, and each later one from StartLoc,
    // since only the callback makes the jump.
    TweenAnchoredPosition(RectTransform::Of(object()), TargetLoc, TargetSpeed).Eased(Ease::Linear).OnComplete(again);
}

void ToggleMenu::Describe(Type<ToggleMenu>& type) {
    type.Field("tglOpenClose", &ToggleMenu::tglOpenClose);
    type.Field("imgOpen", &ToggleMenu::imgOpen);
    type.Field("imgClose", &ToggleMenu::imgClose);
    type.Field("openX", &ToggleMenu::openX);
    type.Field("closedX", &ToggleMenu::closedX);
    type.Action("ToggleOpenClose", &ToggleMenu::ToggleOpenClose);
}

void ToggleMenu::OnStart() {
    // Only the images follow the toggle here. The menu itself stays where it was placed until the
    // first ToggleOpenClose.
    ShowImages(tglOpenClose->isOn());
}

void ToggleMenu::ToggleOpenClose(bool on) {
    constexpr float kSlideSeconds = 0.2F;
    // A quick second press would otherwise leave two tweens driving the same x. The new one takes
    // its full 0.2 seconds even if the menu is only halfway.
    slide.Kill();
    slide = TweenAnchoredAxis(RectTransform::Of(object()), 0, on ? openX : closedX, kSlideSeconds).Eased(Ease::Linear);
    ShowImages(on);
}

void ToggleMenu::ShowImages(bool on) {
    // The images show what a press will do: imgOpen while the menu is closed, imgClose while it is
    // open.
    imgOpen->SetEnabled(!on);
    imgClose->SetEnabled(on);
}

}  // namespace vantoria
