// The display's marks, and its register of who is whose enemy.
#include "battle/hud/ui_hud.h"
#include "combat/actors/collectable_item.h"
#include "combat/actors/side.h"
#include "combat/flight/flight.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "foundation/statics.h"

namespace vantoria {
namespace {

constexpr std::array<std::string_view, 3> kSides = {kPlayerSide, kEnemySide, kHostileSide};
constexpr float kTextRefreshSeconds = 0.1F;
// The elite airship is fought as one target.
constexpr std::string_view kEliteAirship = "BlackZepplin_R_1_B";

bool IsEliteAirshipTurret(Mark::Type type, const Actor* actor) {
    const Object* parent = actor ? actor->object().parent() : nullptr;
    return type == Mark::Type::Turret && parent && parent->name == kEliteAirship;
}

bool CanFight(const Mark& mark) {
    return mark.type != Mark::Type::Objective && mark.actor && !dynamic_cast<CollectableItem*>(mark.actor.get()) &&
           (dynamic_cast<Destroyable*>(mark.actor.get()) || mark.type == Mark::Type::Turret);
}

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* item) {
    if (item && std::find(list.begin(), list.end(), item) == list.end()) list.emplace_back(item);
}

// Whatever has been destroyed meanwhile goes too.
template <class T>
void Drop(std::vector<Ref<T>>& list, const std::type_identity_t<T>* item) {
    std::erase_if(list, [item](const Ref<T>& each) { return !each || each == item; });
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
    if (IsEliteAirshipTurret(type, actor)) return nullptr;
    for (const auto& mark : marks) {
        if (mark->type == type && mark->tr == &tr) return mark.get();
    }
    AddOnce(allVehicles, dynamic_cast<Vehicle*>(actor));
    if (dynamic_cast<CollectableItem*>(actor)) AddOnce(collectableItems, actor);
    const MarkIcon* icon = FindIcon(type);
    if (!icon) return nullptr;

    const bool hasWidget = showMark && (isEnemy || !icon->showOnlyEnemy);
    Mark& mark = *marks.emplace_back(std::make_unique<Mark>(*icon, tr, actor, hasWidget));
    if (CanFight(mark)) Enlist(mark, isEnemy);
    if (!hasWidget) return &mark;

    std::optional<Color> color;
    if (icon->changeFactionColor) color = isBoss ? color_boss : isEnemy ? color_enemy : color_ally;
    mark.TakeWidget(isBoss ? *icon->rtBoss : *icon->rtDefault, *markRoot, name, color);
    return &mark;
}

void UiHud::Enlist(Mark& mark, bool isEnemy) {
    if (isEnemy) enemyMarks.emplace_back(mark);
    const std::string_view side = mark.tr->tag;
    if (std::ranges::find(kSides, side) == kSides.end()) return;
    for (size_t i = 0; i < kSides.size(); ++i) {
        if (side != kSides[i] || side == kHostileSide) AddOnce(enemyActors[i], mark.actor.get());
    }
}

void UiHud::RemoveMark(const Actor& actor) {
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
    Drop(collectableItems, mark.actor.get());
    Drop(allVehicles, nullptr);
    for (auto& enemies : enemyActors) Drop(enemies, mark.actor.get());
}

Actor* UiHud::GetClosetEnemy(const Object& searcher, float dist, Mark::Type markType) const {
    const auto side = std::ranges::find(kSides, searcher.tag);
    if (side == kSides.end()) return nullptr;
    Actor* closest = nullptr;
    for (const Ref<Actor>& enemy : enemyActors[side - kSides.begin()]) {
        if (!enemy || &enemy->object() == &searcher) continue;
        if (markType != Mark::Type::None && enemy->markType != markType) continue;
        if (const float away = distance(searcher.position(), enemy->object().position()); away < dist) {
            dist = away;
            closest = enemy.get();
        }
    }
    return closest;
}

void UiHud::OnActorDestoyed(Actor& actor, const DmgInfo* d) {
    if (Stage::ins) {
        Stage::ins->OnActorDestroyed(actor, d);
        UpdateScore(static_cast<int>(Stage::ins->exploitCurr), Stage::ins->step());
    }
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
    if (!viewpoint.refreshesTexts) return;
    for (const auto& mark : marks) mark->YieldToNearer(marks);
}

}  // namespace vantoria
