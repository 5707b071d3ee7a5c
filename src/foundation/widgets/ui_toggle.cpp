/*
 * Turns a click on one toggle into a state for every toggle of its group, and a report on each to
 * the group's listener. OnPointerClick settles the clicked toggle's isOn and then calls OnToggle,
 * which reads it, sets the toggles in list order and calls the listener for each. UiTogglePanel is
 * such a listener and switches the panel at the same index, so its panels must be listed in the
 * order of the toggles.
 */
#include "foundation/widgets/ui_toggle.h"

#include "engine/render/animator.h"
#include "engine/scene/type.h"

namespace vantoria {

void UiToggle::Describe(Type<UiToggle>& type) {
    type.Field("isOn", &UiToggle::isOn);
    type.Field("anim", &UiToggle::anim);
    type.Field("group", &UiToggle::group);
    type.Check(&UiToggle::CheckAsset);
}

Ref<UiToggleGroup> UiToggle::FindGroup() const {
    return group ? group : object().GetInParent<UiToggleGroup>();
}

void UiToggle::CheckAsset(AssetCheck& check) const {
    const bool isWholeTemplate = !object().parent();
    // A toggle at the top of its own template has no group above it yet, so neither rule can apply
    // there.
    if (isWholeTemplate || !check.Require(bool(FindGroup()), "a toggle needs a group")) return;
    check.Require(std::ranges::any_of(FindGroup()->tgls, [this](const Ref<UiToggle>& each) { return each == this; }),
                  "its group does not list it");
}

void UiToggle::Toggle(bool on) {
    isOn = on;
    if (anim) anim->Play(on ? "Highlighted" : "Normal");
}

void UiToggle::OnPointerClick(const PointerEvent&) {
    group = FindGroup();
    if (isOn && !group->isTglOffOnClickSameTgl) return;
    isOn = !isOn;
    group->OnToggle(*this);
}

void UiToggleGroup::Describe(Type<UiToggleGroup>& type) {
    type.Field("activeIdx", &UiToggleGroup::activeIdx);
    type.Field("isTglOffOnClickSameTgl", &UiToggleGroup::isTglOffOnClickSameTgl);
    type.Field("listner", &UiToggleGroup::listner);
    type.Field("tgls", &UiToggleGroup::tgls);
    type.Action("ToggleOn", &UiToggleGroup::ToggleOn);
    type.Action("ToggleOffAll", &UiToggleGroup::ToggleOffAll);
    type.Check(&UiToggleGroup::CheckAsset);
}

void UiToggleGroup::CheckAsset(AssetCheck& check) const {
    // The listener is only asked for while walking tgls, so an empty group can do without one.
    check.Require(tgls.empty() || (listner && listner->Get<IUiToggleGroup>()), "a toggle group needs a listener");
}

IUiToggleGroup& UiToggleGroup::listener() const {
    IUiToggleGroup* found = listner->Get<IUiToggleGroup>();
    if (!found) throw Error("{} does not listen to toggles", listner->path());
    return *found;
}

void UiToggleGroup::OnToggle(UiToggle& toggle) {
    for (int idx = 0; idx < std::ssize(tgls); ++idx) {
        const bool isClicked = tgls[idx] == &toggle;
        // Without isTglOffOnClickSameTgl the clicked toggle comes on whatever its isOn says, which
        // lets ToggleOn work on one that is off. With it, the isOn that the click has just flipped
        // decides.
        const bool comesOn = isClicked && (toggle.isOn || !isTglOffOnClickSameTgl);
        tgls[idx]->Toggle(comesOn);
        if (comesOn) {
            activeIdx = idx;
            listener().OnToggleOn(idx);
        } else {
            // With three toggles, a click that turns on the middle one reports off(0, false),
            // on(1), off(2, false). A click that turns it off again reports off(1, true) in its
            // place.
            listener().OnToggleOff(idx, isClicked);
        }
    }
}

void UiToggleGroup::ToggleOffAll() {
    // activeIdx is left as it was, so it still names the toggle that came on last.
    for (int idx = 0; idx < std::ssize(tgls); ++idx) {
        tgls[idx]->Toggle(false);
        listener().OnToggleOff(idx, true);
    }
}

void UiTogglePanel::Panel::Describe(Type<Panel>& type) {
    type.Field("root", &Panel::root);
    type.Field("liRoot", &Panel::liRoot);
    type.Field("liP", &Panel::liP);
}

void UiTogglePanel::Describe(Type<UiTogglePanel>& type) {
    type.Field("rt_root", &UiTogglePanel::rt_root);
    type.Field("panels", &UiTogglePanel::panels);
    type.Action("Show", &UiTogglePanel::Show);
    type.Action("Hide", &UiTogglePanel::Hide);
}

void UiTogglePanel::OnCreate() {
    for (const Panel& panel : panels) {
        if (panel.liP) panel.liP->SetActive(false);
    }
}

}  // namespace vantoria
