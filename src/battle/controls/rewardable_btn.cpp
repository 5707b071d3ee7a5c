/*
 * Shows one equipped consumable and hands it to its user when pressed. Init ties button and entry
 * together, and the two Update methods then refresh the amount and the cool-down.
 */
#include "battle/controls/rewardable_btn.h"

#include "battle/hud/hud_texts.h"
#include "combat/vehicles/vehicle.h"
#include "engine/core/number_text.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace vantoria {

void RewardableBtn::Describe(Type<RewardableBtn>& type) {
    type.Field("img_icon", &RewardableBtn::img_icon);
    type.Field("img_cool", &RewardableBtn::img_cool);
    type.Field("txt_quantity", &RewardableBtn::txt_quantity);
    type.Field("btn", &RewardableBtn::btn);
}

void RewardableBtn::Init(std::shared_ptr<Rewardable::S> entry) {
    s = std::move(entry);
    btn->interactable = s != nullptr;
    for (Object* part : {&img_icon->object(), &img_cool->object(), &txt_quantity->object()}) {
        part->SetActive(s != nullptr);
    }
    if (!s) return;
    // The entry keeps a pointer back, through which its button can be reached.
    s->btn = this;
    s->Clear();  // A cool-down does not carry over from the last battle.
    img_icon->sprite = s->r()->icon;
    UpdateCool(0);
    UpdateQuantityText();
}

void RewardableBtn::UpdateQuantityText() {
    txt_quantity->SetText(AmountText(s->q));
}

void RewardableBtn::UpdateCool(float ratio) {
    img_cool->fillAmount = ratio;
}

// Only passes the entry on. The amount is not lowered here, and an empty button does nothing.
void RewardableBtn::Use(Irewardable& user) {
    if (s) user.OnUseRewardable(s);
}

}  // namespace vantoria
