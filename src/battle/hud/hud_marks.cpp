// The display's marks. Who is whose enemy is the roster's to know.
#include "battle/director/battle_roster.h"
#include "battle/hud/ui_hud.h"
#include "combat/flight/flight.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/statics.h"
#include "foundation/widgets/ui_text.h"

namespace vantoria {
namespace {

constexpr float kTextRefreshSeconds = 0.1F;

// The hit marker fades out as a whole, and leaves its last number behind, unseen.
bool IsFadedOut(const Object& object) {
    for (const Object* each = &object; each; each = each->parent()) {
        if (const CanvasGroup* group = each->Get<CanvasGroup>(); group && group->alpha <= 0) return true;
    }
    return false;
}

// Whatever has been destroyed meanwhile goes too.
void Drop(std::vector<Ref<Mark>>& list, const Mark* item) {
    std::erase_if(list, [item](const Ref<Mark>& each) { return !each || each == item; });
}

}  // namespace

const MarkIcon* UiHud::FindIcon(Mark::Type type) const {
    const auto found = std::ranges::find(markIconPs, type, &MarkIcon::type);
    return found == markIconPs.end() ? nullptr : &*found;
}

Mark* UiHud::FindMark(const Actor& actor) const {
    const auto found = std::ranges::find_if(marks, [&](const auto& mark) { return mark->actor == &actor; });
    return found == marks.end() ? nullptr : found->get();
}

Mark* UiHud::AddMark(Mark::Type type, Object& tr, Actor* actor, bool isEnemy, bool isBoss, bool showMark,
                     std::string_view name) {
    if (!BattleRoster::ins->SignIn(type, tr, actor, FindIcon(type) != nullptr)) return nullptr;
    return ShowMark(type, tr, actor, isEnemy, isBoss, showMark, name);
}

Mark* UiHud::ShowMark(Mark::Type type, Object& tr, Actor* actor, bool isEnemy, bool isBoss, bool showMark,
                      std::string_view name) {
    for (const auto& mark : marks) {
        if (mark->type == type && mark->tr == &tr) return mark.get();
    }
    const MarkIcon* icon = FindIcon(type);
    if (!icon) return nullptr;

    const bool hasWidget = showMark && (isEnemy || !icon->showOnlyEnemy);
    Mark& mark = *marks.emplace_back(std::make_unique<Mark>(*icon, tr, actor, hasWidget));
    if (isEnemy && BattleRoster::CanFight(type, actor)) enemyMarks.emplace_back(mark);
    if (!hasWidget) return &mark;

    std::optional<Color> color;
    if (icon->changeFactionColor) color = isBoss ? color_boss : isEnemy ? color_enemy : color_ally;
    mark.TakeWidget(isBoss ? *icon->rtBoss : *icon->rtDefault, *markRoot, name, color);
    return &mark;
}

// A mark that was hidden so far is shown from now on.
void UiHud::RevealMark(Actor& actor) {
    if (Mark* mark = FindMark(actor)) mark->showMark = true;
}

void UiHud::RemoveMark(const Actor& actor) {
    // On the way out of the battle the roster may be gone already.
    if (BattleRoster::ins) BattleRoster::ins->SignOut(actor);
    RemoveMarks([&](const Mark& mark) { return mark.actor == &actor; });
}

void UiHud::RemoveMarks(const std::function<bool(const Mark&)>& isDone) {
    for (size_t i = marks.size(); i-- > 0;) {
        if (!isDone(*marks[i])) continue;
        Forget(*marks[i]);
        if (trackingMark == marks[i].get()) removedTrackingMark = std::move(marks[i]);
        marks.erase(marks.begin() + static_cast<ptrdiff_t>(i));
    }
}

void UiHud::Forget(Mark& mark) {
    mark.OnRemoved();
    Drop(enemyMarks, &mark);
}

Actor* UiHud::GetClosetEnemy(const Object& searcher, float dist, Mark::Type markType) const {
    return BattleRoster::ins->GetClosetEnemy(searcher, dist, markType);
}

void UiHud::OnActorDestoyed(Actor& actor, const DmgInfo* d) {
    BattleRoster::ins->OnActorDestoyed(actor, d);
}

// The stage has counted the death by now.
void UiHud::OnRosterDeath(Actor& actor) {
    if (Stage::ins) UpdateScore(static_cast<int>(Stage::ins->exploitCurr), Stage::ins->step());
    if (trackingMark && trackingMark->tr == &actor.object()) DropTarget();
}

void UiHud::UpdateMarks(float dt) {
    RemoveMarks([](const Mark& mark) { return !mark.tr; });
    if (removedTrackingMark && trackingMark != removedTrackingMark.get()) removedTrackingMark.reset();
    if (trackingMark && !trackingMark->tr) trackingMark->isLOS = false;

    t_dist += dt;
    const Mark::Viewpoint viewpoint{.camera = *cam,
                                    .planePosition = localV->object().drawnPose().position,
                                    .screenCenter = Screen::Get().size() / 2.0F,
                                    .pixelsPerUnit = markRoot->GetInParent<Canvas>()->scaleFactor(),
                                    .circleRadius = circleRadius,
                                    .refreshesTexts = t_dist > kTextRefreshSeconds};
    if (viewpoint.refreshesTexts) t_dist = 0;

    const bool isTimeAttack = Stage::ins && Stage::ins->stageIdx >= Statics::TimeAttackStageIdx;
    for (const auto& mark : marks) {
        if (isTimeAttack) mark->UpdateGauge();
        mark->Update(viewpoint);
    }
}

// The texts that go with the sights come first, then the marks' distances, nearest first. Of two at the same distance,
// such as an objective's flag on its target, the one listed first keeps its text.
void UiHud::KeepTextsClear() {
    TextRoom room;
    for (Text* text : {txt_trackingName.get(), txt_accuracy.get(), &txt_lock->txt(), txt_dmg.get()}) {
        if (!text || !text->isActiveAndEnabled() || IsFadedOut(text->object())) continue;
        if (const std::optional<Rect> ink = InkOnScreen(*text)) room.taken.push_back(*ink);
    }
    const std::optional<float> reach = SightsReach();
    if (reach) {
        room.sightsCenter = trackingMarkRt->screenPosition();
        room.sightsRadius = *reach * markRoot->GetInParent<Canvas>()->scaleFactor();
    }
    std::vector<Mark*> nearestFirst;
    for (const auto& mark : marks) nearestFirst.push_back(mark.get());
    std::ranges::stable_sort(nearestFirst, {}, &Mark::dist);
    // A flag on the tracked target goes with it, and speaks for it where the target's own mark has no distance.
    const auto goesWithTarget = [&](const Mark& mark) { return trackingMark && mark.tr == trackingMark->tr; };
    for (Mark* mark : nearestFirst) mark->KeepTextClear(room, goesWithTarget(*mark) ? reach : std::nullopt);
}

}  // namespace vantoria
