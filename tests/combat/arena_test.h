/*
 * Gives the combat tests a fresh game and arena each, with short ways to launch the player's
 * plane, set up still targets and deal or measure damage. Planes come from the saved record and
 * targets from a spawned node, and both can be used as soon as the call returns.
 */
#pragma once

#include <gtest/gtest.h>

#include "combat/weapons/vehicle_part_weapon.h"
#include "data/user.h"
#include "measure/arena.h"
#include "support/test_game.h"

namespace vantoria {

class ArenaTest : public testing::Test {
protected:
    static constexpr float kTargetHp = 10000;

    // The player's plane, carrying these parts in these slots.
    Flight& Player(std::initializer_list<std::pair<const char*, int>> parts, std::string_view plane = "pipit_a") {
        // Edits the front record of the save itself, so the list must be filled before the launch
        // reads it.
        auto& owned = User::ins->s.vehicleSs.front()->partSs;
        owned.clear();
        for (const auto& [id, slot] : parts) {
            owned.push_back(std::make_shared<PartRecord>());
            owned.back()->id = std::string(id);
            owned.back()->si = slot;
        }
        return arena.LaunchPlayer(plane);
    }

    // A ball that stands still, so far from the arena's centre.
    Destroyable& Target(std::string_view side, Vec3 offset) {
        Object& target =
            game.Spawn(fmt::format(R"({{"name": "Target_{}_1", "layer": 8, "SphereCollider": {{"radius": 6}},
            "Destroyable": {{"statSs": [{{"t": "Hp", "i": {}}}]}}}})",
                                   side, kTargetHp));
        target.SetPosition(Arena::kCenter + offset);
        // Started by hand, so that the target can be found and hit before a frame has run.
        target.Get<Destroyable>()->Start();
        return *target.Get<Destroyable>();
    }

    static VehiclePartWeapon& WeaponOn(const Vehicle& vehicle, HudButton button) {
        // Throws std::bad_cast when the part on that button is not a weapon.
        return dynamic_cast<VehiclePartWeapon&>(*vehicle.PartsOn(button).front());
    }
    static float DamageTaken(const Actor& actor) { return actor.hpS->m - actor.hpS->c; }
    static void Hurt(Destroyable& victim, float damage) { victim.OnHit({.dmg = damage}); }

    // Members are built in the order they are declared, so the game exists before the arena is
    // opened in it.
    TestGame game;
    Arena& arena = Arena::Open();
};

}  // namespace vantoria
