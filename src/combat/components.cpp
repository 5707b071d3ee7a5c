#include "combat/components.h"

#include "combat/actors/area.h"
#include "combat/actors/collectable_item.h"
#include "combat/actors/hit_box.h"
#include "combat/actors/hit_effect.h"
#include "combat/asset_rules.h"
#include "combat/flight/cam_effect.h"
#include "combat/flight/engine_effects.h"
#include "combat/flight/flight.h"
#include "combat/flight/flight_ai.h"
#include "combat/flight/flight_setup.h"
#include "combat/shots/explosion.h"
#include "combat/shots/ray_shots.h"
#include "combat/shots/shot_laser.h"
#include "combat/shots/shot_missile.h"
#include "combat/weapons/vehicle_part_weapon.h"
#include "engine/scene/registry.h"

namespace vantoria {

void RegisterCombatComponents(Registry& registry) {
    registry.Add<Destroyable, Controllable, HitBox, HitableObject, HitEffect, Area, CollectableItem>();
    registry.Add<Vehicle, VehiclePart, VehiclePartStatChanger, VehiclePartWeapon>();
    registry.Add<Flight, FlightAI, FlightSetup, Boost, SpeedFx, CamEffect>();
    registry.Add<ShotFwdSimple, ShotUniversal, ShotMissile, ShotLaser, Explosion>();
    RegisterCombatRules(registry);
}

}  // namespace vantoria
