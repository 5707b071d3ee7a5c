/*
 * Shows the tracked target in the one look that fits its kind and hides the other looks. SetTarget
 * sorts the actor into a kind and runs through the roots, and the matching root fills whichever
 * widgets it has from the mark.
 */
#include "battle/hud/ui_target_info.h"

#include "battle/hud/hud_texts.h"
#include "battle/hud/mark.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"

namespace vantoria {
namespace {

UITargetInfo::Type KindOf(const Actor& actor) {
    // Elite is tested first, so an actor that is both elite and boss gets the Elite look.
    if (actor.isElite) return UITargetInfo::Type::Elite;
    return actor.isBoss ? UITargetInfo::Type::Boss : UITargetInfo::Type::Default;
}

}  // namespace

void UITargetInfoRoot::Describe(Type<UITargetInfoRoot>& type) {
    type.Field("txtName", &UITargetInfoRoot::txtName);
    type.Field("txtDist", &UITargetInfoRoot::txtDist);
    type.Field("imgHpBar", &UITargetInfoRoot::imgHpBar);
}

void UITargetInfoRoot::Show(const Mark& mark) {
    if (txtName) {
        txtName->capitals = true;
        txtName->SetText(JLang::ToStr(mark.actor->fullName));
    }
    if (txtDist) ShowDistance(*txtDist, mark.dist);
    if (imgHpBar) imgHpBar->fillAmount = HitPointShare(*mark.actor);
    // Switched on last, once the widgets hold the new target's values.
    object().SetActive(true);
}

void UITargetInfo::Root::Describe(vantoria::Type<Root>& type) {
    type.Field("type", &Root::type);
    type.Field("root", &Root::root);
}

void UITargetInfo::Describe(vantoria::Type<UITargetInfo>& type) {
    type.Field("roots", &UITargetInfo::roots);
}

// A missing mark or a mark without an actor clears the panel. A kind that has no root of its own
// also leaves every look hidden.
void UITargetInfo::SetTarget(const Mark* mark) {
    if (!mark || !mark->actor) return AllHide();
    const Type kind = KindOf(*mark->actor);
    for (const Root& each : roots) {
        if (each.type == kind) {
            each.root->Show(*mark);
        } else {
            each.root->Hide();
        }
    }
}

void UITargetInfo::AllHide() {
    for (const Root& each : roots) each.root->Hide();
}

}  // namespace vantoria
