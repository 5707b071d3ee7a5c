/*
 * Takes an actor from its spawn name to its wreck. Start reads side and level from the name,
 * builds the stats and sets hpS, which OnHit then lowers. The hit that empties it goes on to
 * Perish, which tells the watchers and the battle and runs IEnum_onDestroy for explosions, wreck
 * and removal. A subclass can put its own ending in place of that routine.
 */
#include "combat/actors/destroyable.h"

#include "combat/actors/hit_effect.h"
#include "combat/actors/side.h"
#include "combat/battle_link.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/type.h"
#include "foundation/jmethod.h"
#include "foundation/layer.h"

namespace vantoria {
namespace {

constexpr Vec3 kTumblePush{0, 0, 3};
constexpr Vec3 kTumbleSpin{0, 0, 200};
constexpr int kExplosionCount = 2;
constexpr float kSecondsBetweenExplosions = 1;
constexpr float kWreckSeconds = 10;

}  // namespace

void Destroyable::Describe(Type<Destroyable>& type) {
    type.Inherit<Rewardable>();
    type.Field("showMark", &Destroyable::showMark);
    type.Field("mainCol", &Destroyable::mainCol);
    type.Field("remain", &Destroyable::remain);
    type.Field("hideOnDestroy", &Destroyable::hideOnDestroy);
    type.Field("useFallDestroy", &Destroyable::useFallDestroy);
    type.Check(&Destroyable::CheckAsset);
}

void Destroyable::OnCreate() {
    if (remain) remain->SetActive(false);
    if (hideOnDestroy) hideOnDestroy->SetActive(true);
    // Keeps a collider set in the asset and searches the children only without one.
    if (!mainCol) mainCol = object().GetInChildren<Collider>();
    if (!rg) rg = object().Get<Rigidbody>();
    hitEffect = object().Get<HitEffect>();
}

void Destroyable::Start() {
    object().name = SpawnName::Normalize(object().name);
    const std::optional<SpawnName> spawn = SpawnName::OfActor(object().name);
    // The steps below need side and level, so a refused actor gets neither stats nor mark nor view
    // id.
    if (!spawn) return RefuseName();

    JMethod::ChangeTagsRecursively(object(), spawn->side);
    statSd =
        StatStatic::ToDicAndApplyLv(statSs, statSs, spawn->level, true, spawn->isBoss, StatMultiple(spawn->isBoss));
    hpS = StatStatic::Find(statSs, Stat::Type::Hp);

    BattleLink& battle = BattleLink::Get();
    battle.AddMark(
        {markType, &object(), this, spawn->side != kPlayerSide, spawn->isBoss, showMark, JLang::ToStr(fullName)});
    viewId = battle.MakeViewId();
    // Sent last, so that the watchers find stats, mark and view id in place.
    object().Send(&ActorWatcher::OnActorStarted);
}

void Destroyable::RefuseName() {
    LogError("\"{}\" is removed: its name gives no side and level", object().name);
    object().SetActive(false);
    object().Destroy();
}

void Destroyable::OnHit(const DmgInfo& d) {
    // Hits on a dead actor end here, which keeps Perish from running twice.
    if (!IsAlive()) return;
    hpS->AddC(-d.dmg);
    if (d.isFromPlayer()) BattleLink::Get().OnEnemyHit(*this, d);

    if (!IsAlive()) {
        Perish(d);
    } else if (hitEffect) {
        hitEffect->DoHitParticle(d.hitPoint);
    }
}

void Destroyable::Perish(const DmgInfo& d) {
    object().Send(&ActorWatcher::OnActorKilled, d);
    BattleLink::Get().OnActorDestoyed(*this, &d);
    BattleLink::Get().RemoveMark(*this);
    if (useFallDestroy) Tumble();
    OnActorDestroyed();
    Run(IEnum_onDestroy());
}

void Destroyable::Tumble() {
    if (!rg) return;
    // Drag would slow the push and the spin given below.
    rg->drag = 0;
    rg->angularDrag = 0;
    rg->AddVelocityChange(kTumblePush, Axes::Own);
    rg->AddAngularVelocityChange(kTumbleSpin, Axes::Own);
}

// With a hitEffect and a remain it lasts about 12 seconds: explosions at 0 and 1, the wreck from 2
// to 12. With neither, the object is destroyed without a wait.
Routine Destroyable::IEnum_onDestroy() {
    SetEnabled(false);
    for (int i = 0; hitEffect && i < kExplosionCount; ++i) {
        // Looked up anew for each explosion, as a falling actor has moved since the last one.
        const Object& heart = object().childCount() > 0 ? object().child(0) : object();
        hitEffect->DoExplosionParticle(heart.position());
        co_await Seconds{kSecondsBetweenExplosions};
    }
    if (remain) {
        remain->SetActive(true);
        if (hideOnDestroy) hideOnDestroy->SetActive(false);
        co_await Seconds{kWreckSeconds};
    }
    object().Destroy();
}

// A shot only finds what is on the actors' layer, and tells only the collider's own object.
void Destroyable::CheckAsset(AssetCheck& check) const {
    for (const Collider* collider : object().GetAllInChildren<Collider>(Inactive::Included)) {
        if (collider->isTrigger()) continue;
        const Object& holder = collider->object();
        // A collider on another layer may do without a receiver, as long as it isn't on the
        // actor's own object.
        const bool takesHits = holder.Get<HitReceiver>() != nullptr;
        const bool isHittable = holder.layer() == Layer::kActor;
        check.Require(takesHits || !isHittable, "the collider of \"{}\" needs a HitBox beside it", holder.name);
        check.Require(isHittable || &holder != &object(), "its collider must be on layer {}", Layer::kActor);
    }
}

}  // namespace vantoria
