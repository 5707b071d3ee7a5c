/*
 * Tells the registry about the component types of combat: actors, vehicles, planes, shots, units,
 * skills and scenery. One function adds them in groups and ends by registering the combat asset
 * rules with the same registry. It keeps no state, so its whole effect is on the registry it is
 * given. Each type is passed as a template argument, so a new component needs its header included
 * above as well as its name in one of the lists.
 */
#include "combat/components.h"

#include "combat/actors/area.h"
#include "combat/actors/collectable_item.h"
#include "combat/actors/hit_box.h"
#include "combat/actors/hit_effect.h"
#include "combat/actors/pick_point.h"
#include "combat/asset_rules.h"
#include "combat/flight/cam_effect.h"
#include "combat/flight/engine_effects.h"
#include "combat/flight/flight.h"
#include "combat/flight/flight_ai.h"
#include "combat/flight/flight_setup.h"
#include "combat/flight/livery.h"
#include "combat/scenery/movers.h"
#include "combat/scenery/tank_campain.h"
#include "combat/shots/explosion.h"
#include "combat/shots/ray_shots.h"
#include "combat/shots/shot_laser.h"
#include "combat/shots/shot_missile.h"
#include "combat/skills/active_timer.h"
#include "combat/skills/buff.h"
#include "combat/skills/deploy_item.h"
#include "combat/skills/skill_emp.h"
#include "combat/skills/skill_heal.h"
#include "combat/skills/skills.h"
#include "combat/units/airship.h"
#include "combat/units/battle_ship.h"
#include "combat/units/tank.h"
#include "combat/units/turret.h"
#include "combat/units/wreck.h"
#include "combat/weapons/vehicle_part_weapon.h"
#include "engine/scene/registry.h"

namespace vantoria {

void RegisterCombatComponents(Registry& registry) {
    registry.Add<Destroyable, Controllable, HitBox, HitableObject, HitEffect, Area, CollectableItem, PickPoint>();
    registry.Add<Vehicle, VehiclePart, VehiclePartStatChanger, VehiclePartWeapon>();
    // Boost here is the engine flame component, not the method of that name in Flight.
    registry.Add<Flight, FlightAI, FlightSetup, Livery, Boost, SpeedFx, CamEffect>();
    registry.Add<ShotFwdSimple, ShotUniversal, ShotMissile, ShotLaser, Explosion>();
    registry.Add<Turret, TurretBaseVehicle, Tank, Car, BattleShip, Airship, DeathBurst>();
    registry.Add<ActiveTimer, SkillEmp, SkillHeal, SkillSpeeder, SkillLvChecker, SkillRollingFire, SkillNotice>();
    registry.Add<EnergyShield, Buff, DeployItem, SkillDeploy>();
    registry.Add<Tank_Campain, BoombingMissile, MovingFlightObj, RollingObj, ForceField, Balloon>();
    RegisterCombatRules(registry);
}

}  // namespace vantoria
