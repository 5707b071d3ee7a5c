/*
 * Counts kills in time attack and shows the sum as a number and a row of marks. Each counted kill
 * raises KillIndex and redraws the number, and each tenth one fires onTenKills. CompleteTask
 * slides the loose marks together, then has them destroyed and one ten put in their place.
 * KillMarks keeps the tens first, XIndex of them, with loose marks after.
 */
#include "battle/hud/kill_mark.h"

#include "battle/director/gm.h"
#include "battle/hud/ui_image_number_item.h"
#include "engine/scene/type.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/rect_transform.h"
#include "foundation/statics.h"

namespace vantoria {
namespace {

constexpr int kKillsPerMark = 10;
constexpr float kFirstPlace = -430, kSpacing = 100;
constexpr float kSlideSeconds = 0.5F;

bool IsTimeAttack() {
    return GM::ins && GM::ins->stageIdx >= Statics::TimeAttackStageIdx;
}

}  // namespace

void KillMark::Describe(Type<KillMark>& type) {
    type.Field("KillMarkTenObject", &KillMark::KillMarkTenObject);
    type.Field("KillMarks", &KillMark::KillMarks);
    type.Field("objKillNumberItem", &KillMark::objKillNumberItem);
    type.Field("killNumberItem", &KillMark::killNumberItem);
    type.Field("onTenKills", &KillMark::onTenKills);
    type.Action("SetVisibleKillScore", &KillMark::SetVisibleKillScore);
    type.Action("UpadateKillMark", &KillMark::UpadateKillMark);
    type.Action("CompleteTask", &KillMark::CompleteTask);
}

void KillMark::OnCreate() {
    ins = this;
    objKillNumberItem->SetActive(false);
}

void KillMark::SetVisibleKillScore() {
    if (!IsTimeAttack()) return;
    objKillNumberItem->SetActive(true);
    killNumberItem->UpdateSprites(KillIndex);
}

void KillMark::UpadateKillMark() {
    if (!IsTimeAttack()) return;
    killNumberItem->UpdateSprites(++KillIndex);
    // Fires at 10, 20, 30 and so on; the count is raised first, so 0 never gets here.
    if (KillIndex % kKillsPerMark == 0) onTenKills.Invoke();
}

void KillMark::CompleteTask() {
    for (size_t i = XIndex; i < KillMarks.size(); ++i) {
        TweenAnchoredAxis(RectTransform::Of(*KillMarks[i]), 0, 0, kSlideSeconds);
    }
    // Waits as long as the slide takes, so that the marks aren't destroyed on the way.
    DelayedCall(object(), kSlideSeconds, [this] { ReplaceRunWithTen(); });
}

void KillMark::ReplaceRunWithTen() {
    for (; KillMarks.size() > XIndex; KillMarks.pop_back()) KillMarks.back()->Destroy();

    Object& ten = KillMarkTenObject->Instantiate(&object());
    KillMarks.emplace_back(ten);
    ten.SetActive(true);
    RectTransform& rect = RectTransform::Of(ten);
    rect.anchoredPosition = {0, -500};
    // The first ten lands at -430, the third at -430 + 100 * 2 = -230. Raising XIndex here keeps
    // the new ten out of the next collapse.
    const Vec2 place{kFirstPlace + kSpacing * static_cast<float>(XIndex++), 0};
    TweenScale(ten, Vec3{1}, 0.2F).From(Vec3{15});
    TweenAnchoredPosition(rect, place, kSlideSeconds).Delay(1.1F).Eased(Ease::InOutBack);
}

}  // namespace vantoria
