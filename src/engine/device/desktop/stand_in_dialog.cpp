#include "engine/device/desktop/stand_in_dialog.h"

#include "engine/assets/templates.h"
#include "engine/device/desktop/stand_ins.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vantoria {

void StandInDialog::Describe(Type<StandInDialog>& type) {
    type.Action("Choose", &StandInDialog::Choose);
}

StandInDialog& StandInDialog::Open(std::string_view name, OnChoice onChoice) {
    Object& opened = Templates::Get().Load(fmt::format("StandIns/{}", name)).Instantiate();
    opened.MakePersistent();
    StandInDialog& dialog = *Ref(opened.Get<StandInDialog>());
    dialog.onChoice = std::move(onChoice);
    return dialog;
}

Object& StandInDialog::Part(std::string_view name) const {
    // The search starts at the dialog's own object, so equal names elsewhere in the scene do not
    // matter.
    Object* part = object().FindBelow(name);
    if (!part) throw Error("{} has no \"{}\"", object().name, name);
    return *part;
}

void StandInDialog::SetText(std::string_view part, std::string_view text) const {
    Ref(Part(part).Get<Text>())->SetText(text);
}

void StandInDialog::Choose(std::string choice) {
    // The exchange empties onChoice, so a second press before the screen is gone reports nothing.
    // The queued call owns the callback and the choice and does not need the dialog.
    if (onChoice) StandIns::Get().Later(std::bind(std::exchange(onChoice, {}), std::move(choice)));
    object().Destroy();
}

void StandInCountDown::Describe(Type<StandInCountDown>& type) {
    type.Field("seconds", &StandInCountDown::seconds);
    type.Field("txtCount", &StandInCountDown::txtCount);
    type.Field("imgRing", &StandInCountDown::imgRing);
    type.Field("running", &StandInCountDown::running);
    type.Field("over", &StandInCountDown::over);
}

void StandInCountDown::OnUpdate() {
    // Unscaled time keeps the count going while the game's time is stopped. The cap makes watched
    // end exactly at seconds, which isOver accepts.
    watched = std::min(watched + Time::unscaledDeltaTime(), seconds);
    // Rounded up: with 0.4 of 3 seconds watched, 2.6 are left and "3" is shown. "0" appears only
    // at the end.
    txtCount->SetText(std::to_string(static_cast<int>(std::ceil(seconds - watched))));
    imgRing->fillAmount = watched / seconds;
    running->SetActive(!isOver());
    over->SetActive(isOver());
}

}  // namespace vantoria
