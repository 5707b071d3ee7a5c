/*
 * Runs a tank that finds an enemy tank, drives into range and fires at it. Without a live target
 * OnLateUpdate searches and keeps driving; with one it runs the Idle, Attack and Move states of
 * Fight. A shot lands through the target's PlayHitEffect, and the death of the target's actor sets
 * its bDead, which makes the shooter drop it and search again.
 */
#include "combat/scenery/tank_campain.h"

#include "combat/actors/side.h"
#include "combat/units/tank.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/animator.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace vantoria {
namespace {

constexpr int kRangeScatter = 20;
constexpr float kTurnRate = 15;
constexpr float kDriveSpeed = 10;
constexpr float kSecondsPerSearch = 1;
constexpr float kSecondsToThink = 1;
constexpr float kAttackChance = 0.5F;
constexpr float kSecondsToAim = 3;
constexpr float kShellDamage = 150;

}  // namespace

void Tank_Campain::Describe(Type<Tank_Campain>& type) {
    type.Field("TargetDistance", &Tank_Campain::TargetDistance);
    type.Field("ptc_Fire", &Tank_Campain::ptc_Fire);
    type.Field("ptc_Hit", &Tank_Campain::ptc_Hit);
    type.Field("HP", &Tank_Campain::HP);
    type.Field("Targetindex", &Tank_Campain::Targetindex);
    type.Field("materials", &Tank_Campain::materials);
    type.Field("parts", &Tank_Campain::parts);
    type.Action("Attack", &Tank_Campain::Attack);
    type.Action("EndAttack", &Tank_Campain::EndAttack);
    type.Check(&Tank_Campain::CheckAsset);
}

void Tank_Campain::CheckAsset(AssetCheck& check) const {
    // Start fetches the Rigidbody for Drive, and PlayHitEffect uses the Destroyable; neither tests
    // for null.
    check.Require(object().Get<Destroyable>() && object().Get<Rigidbody>(), "it needs a Destroyable and a Rigidbody");
    check.Require(materials.empty() || materials.size() == 2, "it needs a material for each side, or none");
}

void Tank_Campain::Start() {
    rb = object().Get<Rigidbody>();
    animator = object().Get<Animator>();
    DistanceOffset = static_cast<float>(Random::game().Range(-kRangeScatter, kRangeScatter));
    TargetDistance += DistanceOffset;
    bDead = false;
    if (!materials.empty()) Paint();
}

void Tank_Campain::Paint() {
    const std::string& side = object().tag;
    if (side != kPlayerSide && side != kEnemySide) return;
    for (const Ref<Object>& part : parts) part->Get<Drawable>()->SetMaterial(materials.at(side == kPlayerSide ? 1 : 0));
}

void Tank_Campain::OnLateUpdate() {
    if (bDead) return;
    if (Target && Target->bDead) Target = nullptr;
    if (Target) {
        Fight();
        TurnToTarget();
    } else {
        LookForTarget();
        Drive();
    }
}

// The timer starts at 0, so the first search is immediate. It stands still during a fight, so a
// tank that loses its target drives on for a second before it looks again.
void Tank_Campain::LookForTarget() {
    secondsToNextSearch -= Time::deltaTime();
    if (secondsToNextSearch > 0) return;
    secondsToNextSearch = kSecondsPerSearch;
    for (Tank_Campain* other : World::Get().FindAll<Tank_Campain>()) {
        // The tag test also rules out the tank itself. A count of 2 lets two tanks pick this one
        // and turns the third away; a negative count sets no limit.
        if (other->object().tag == object().tag || other->Targetindex == 0 || other->bDead) continue;
        Target = other;
        --other->Targetindex;
        return;
    }
}

// Idle rolls about once a second with an even chance to attack, so it lasts some two seconds on
// average, and aiming takes three more. Only Attack notices a target out of range and goes to
// Move, which returns to Idle once in range. AttackDelay is kept through that detour, so aiming
// resumes where it stopped.
void Tank_Campain::Fight() {
    const float dt = Time::deltaTime();
    DistanceFromTarget = distance(object().position(), Target->object().position());
    const bool isInRange = DistanceFromTarget <= TargetDistance;
    if (stat == TanksStates::Move) {
        Drive();
        if (isInRange) stat = TanksStates::Idle;
    } else if (stat == TanksStates::Attack) {
        AttackDelay += dt;
        if (!isInRange) stat = TanksStates::Move;
        if (isInRange && AttackDelay > kSecondsToAim) Fire();
    } else if ((ThinkDelay += dt) > kSecondsToThink) {
        ThinkDelay = 0;
        if (Random::game().Value() < kAttackChance) stat = TanksStates::Attack;
    }
}

void Tank_Campain::Fire() {
    --Target->HP;
    // Called on the target, so that the damage and the hit effect land there.
    Target->PlayHitEffect(*object().Get<Actor>());
    if (animator) animator->SetBool("bFire", true);
    AttackDelay = 0;
    stat = TanksStates::Idle;
}

// It keeps its rate of fall, or it would sail off the crest of every dune.
void Tank_Campain::Drive() {
    if (IsShoreAhead(object().position(), object().forward())) return;
    const Vec3 ahead = object().forward() * kDriveSpeed;
    // The lower of the two vertical speeds wins: falling at -6 with 2 ahead gives -6, while rising
    // at 5 with 2 ahead gives 2.
    rb->SetVelocity({ahead.x, std::min(rb->velocity().y, ahead.y), ahead.z});
}

void Tank_Campain::TurnToTarget() {
    // OnUpdate calls this before OnLateUpdate has looked at Target or bDead.
    if (!Target || bDead) return;
    const Quat facing = LookRotation(Target->object().position() - object().position());
    object().SetRotation(Lerp(object().rotation(), facing, Time::deltaTime() * kTurnRate));
}

// Shows the firing effect only; the damage is dealt by Fire, which starts the animation.
void Tank_Campain::Attack() {
    if (ptc_Fire) ptc_Fire->Restart();
}

void Tank_Campain::EndAttack() {
    if (animator) animator->SetBool("bFire", false);
    if (ptc_Fire) ptc_Fire->Stop();
}

void Tank_Campain::PlayHitEffect(Actor& attacker) {
    DmgInfo shell;
    shell.dmg = kShellDamage;
    shell.hitPoint = object().position();
    shell.SetShooter(attacker);
    object().Get<Destroyable>()->OnHit(shell);
    if (ptc_Hit) ptc_Hit->Restart();
}

}  // namespace vantoria
