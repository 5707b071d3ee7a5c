#include "battle/first_area_rules.h"

#include "battle/stage/stage.h"
#include "battle/stage/stage_data.h"
#include "battle/stage/stage_serializer.h"
#include "combat/actors/side.h"
#include "combat/flight/flight.h"
#include "combat/flight/flight_setup.h"
#include "combat/shots/shot_missile.h"
#include "combat/weapons/vehicle_part_weapon.h"
#include "data/balance.h"
#include "data/db.h"
#include "engine/assets/asset_check.h"
#include "engine/assets/templates.h"
#include "engine/core/strings.h"
#include "engine/scenery/terrain.h"
#include "foundation/game_manager.h"

namespace vantoria {
namespace {

// A plane that is left alone keeps its heading and sinks a little.
constexpr float kSinkPerUnit = 0.006F;
// Flown straight on from its start, a stage gives a beginner this long to find the stick before the ground comes up:
// a hundred seconds and more at a first plane's cruise.
constexpr float kClearAirAhead = 6000;
// Under a beginner's path the ground keeps this far down, over the width of the plane and some wobble.
constexpr float kClearance = 40;
constexpr float kPathHalfWidth = 25;
constexpr float kSampleStep = 20;
// A gentle hand turns a first plane round in a circle this wide; a ring inside it is only reached with a loop.
constexpr float kGentleTurnRadius = 120;
// How far off a small plane still reads as one, and its tracers as coming from it.
constexpr float kSightRange = 800;

struct Placement {
    Vec3 position, forward, scale;
};

Placement PlacementOf(const StageEntry& entry) {
    const auto parts = Split(entry.placement, '^');
    if (parts.size() != 3) throw Error("\"{}\" is not position^rotation^scale", entry.key());
    return {StageSerializer::StrToVec3(parts[0]), Euler(StageSerializer::StrToVec3(parts[1])) * kForward,
            StageSerializer::StrToVec3(parts[2])};
}

Vec3 Level(Vec3 direction) {
    return Normalized(Vec3{direction.x, 0, direction.z});
}

// How far along the path the ground first comes within the clearance, or none when it never does. The path
// sinks by `sinkPerUnit` below the straight line.
std::optional<float> GroundAlong(const Terrain& terrain, Vec3 from, Vec3 to, float halfWidth, float sinkPerUnit) {
    const float reach = distance(from, to);
    const Vec3 along = Normalized(to - from), side = Level(cross(kUp, along));
    for (float s = 0; s <= reach; s += kSampleStep) {
        const Vec3 point = from + along * s;
        for (const float offset : {-halfWidth, 0.0F, halfWidth}) {
            const Vec3 under = point + side * offset;
            if (terrain.HeightAt(under.x, under.z) + kClearance > point.y - s * sinkPerUnit) return s;
        }
    }
    return std::nullopt;
}

// Whether a plane at `from`, heading `heading`, has the point inside one of its two turning circles.
bool IsInsideTurn(Vec3 from, Vec3 heading, Vec3 point) {
    const Vec3 forward = Level(heading), right{forward.z, 0, -forward.x};
    const Vec3 offset = point - from;
    const float ahead = dot(offset, forward), abeam = std::abs(dot(offset, right));
    return std::hypot(abeam - kGentleTurnRadius, ahead) < kGentleTurnRadius;
}

float HighestGroundAround(const Terrain& terrain, Vec3 center, float radius) {
    float highest = terrain.HeightAt(center.x, center.z);
    for (float x = -radius; x <= radius; x += kSampleStep) {
        for (float z = -radius; z <= radius; z += kSampleStep) {
            highest = std::max(highest, terrain.HeightAt(center.x + x, center.z + z));
        }
    }
    return highest;
}

class FirstAreaStageCheck {
public:
    FirstAreaStageCheck(AssetCheck& check, std::string where, const Terrain& terrain)
        : check(check), where(std::move(where)), terrain(terrain) {}

    // The start's points spread over twice its zone.
    void CheckStraightOn(const Placement& start) {
        const float spread = std::max(start.scale.x, start.scale.z);
        const auto ground = GroundAlong(terrain, start.position, start.position + start.forward * kClearAirAhead,
                                        spread + kPathHalfWidth, kSinkPerUnit);
        Require(!ground, "flown straight on from the start, the plane meets the ground {:.0f} units out",
                ground.value_or(0));
    }

    // Rings in a row are flown from one to the next, straight at each; a fight in between leaves the way open.
    void CheckRings(const Placement& start, const std::vector<StageData::Step>& steps) {
        std::optional<Vec3> from = start.position, heading = start.forward;
        for (const StageData::Step& step : steps) {
            if (step.type != StepType::MoveTo) {
                from = heading = std::nullopt;
                continue;
            }
            for (const std::string& key : step.targets) {
                const Vec3 ring = PlacementOf(StageEntry(key)).position;
                Require(ring.y > HighestGroundAround(terrain, ring, kGentleTurnRadius / 2) + kClearance,
                        "\"{}\" sits too low over the ground around it", key);
                if (from) CheckWayTo(key, *from, *heading, ring);
                if (from) heading = ring - *from;
                from = ring;
            }
        }
    }

private:
    template <class... Args>
    void Require(bool holds, fmt::format_string<Args...> format, Args&&... args) {
        check.Require(holds, "{}: {}", where, fmt::format(format, std::forward<Args>(args)...));
    }

    void CheckWayTo(const std::string& key, Vec3 from, Vec3 heading, Vec3 ring) {
        Require(!IsInsideTurn(from, heading, ring), "\"{}\" lies too close abeam to be turned to gently", key);
        const auto ground = GroundAlong(terrain, from, ring, kPathHalfWidth, 0);
        Require(!ground, "on the way straight to \"{}\" the ground comes up {:.0f} units out", key, ground.value_or(0));
    }

    AssetCheck& check;
    std::string where;
    const Terrain& terrain;
};

void CheckStageLayout(AssetCheck& check, const std::string& path, const StageData& data) {
    const Object* background = Templates::Get().Find("Bgs/" + data.BgName);
    const Terrain* terrain = background ? background->GetInChildren<Terrain>() : nullptr;
    if (!terrain) return;  // The stage rules name that.
    for (const std::string& text : data.areas) {
        const StageEntry entry(text);
        if (entry.name != kPlayerZoneName) continue;
        FirstAreaStageCheck layout(check, path, *terrain);
        layout.CheckStraightOn(PlacementOf(entry));
        layout.CheckRings(PlacementOf(entry), data.steps);
    }
}

// The farthest that a shot of the weapon flies. Missiles are left out: the display warns of every one.
std::optional<float> ReachOf(const VehiclePartWeapon& weapon) {
    if (!weapon.shotP || dynamic_cast<const ShotMissile*>(weapon.shotP.get())) return std::nullopt;
    const auto speed = std::ranges::find(weapon.statSs, Stat::Type::Speed, [](const auto& stat) { return stat->t; });
    return speed == weapon.statSs.end() ? 0 : (*speed)->i * weapon.shotP->life;
}

class FirstAreaWeaponCheck {
public:
    explicit FirstAreaWeaponCheck(AssetCheck& check) : check(check) {}

    // As it stands in a stage, with its own weapons.
    void Placed(const std::string& where, const Object& original) {
        for (const VehiclePartWeapon* weapon : original.GetAllInChildren<VehiclePartWeapon>(Inactive::Included)) {
            Require(where, original.name, *weapon);
        }
        if (const auto* plane = original.Get<Flight>()) {
            for (const auto& record : plane->s->partSs) {
                if (const auto* weapon = record->p<VehiclePartWeapon>()) Require(where, original.name, *weapon);
            }
        }
    }

    // As a spawner sends it, with any built-in weapon that fits its slots.
    void Spawned(const std::string& where, const Flight& plane) {
        for (const VehicleSlot& slot : plane.slots) {
            for (const DbVehicleParts::PartMeta& meta : DbVehicleParts::metas) {
                const auto* weapon = meta.p<VehiclePartWeapon>();
                if (weapon && meta.size == slot.size && meta.type == slot.type && meta.btn == slot.btn) {
                    Require(where, plane.object().name, *weapon);
                }
            }
        }
    }

private:
    void Require(const std::string& where, const std::string& carrier, const VehiclePartWeapon& weapon) {
        const auto reach = ReachOf(weapon);
        check.Require(!reach || *reach <= kSightRange,
                      "{}: \"{}\" carries \"{}\", whose shots fly {:.0f} units, out of sight", where, carrier,
                      weapon.object().name, reach.value_or(0));
    }

    AssetCheck& check;
};

bool IsEnemy(std::string_view name) {
    return name.find("_R_") != std::string_view::npos || name.find("_H_") != std::string_view::npos;
}

void CheckStageWeapons(FirstAreaWeaponCheck& weapons, const std::string& path, const StageData& data) {
    const auto placed = [&](const std::vector<std::string>& entries, const ThingFolder& folder) {
        for (const std::string& text : entries) {
            const StageEntry entry(text);
            const Object* original = Templates::Get().Find(folder.PathOf(entry));
            if (original && IsEnemy(entry.name)) weapons.Placed(path, *original);
        }
    };
    placed(data.objs, kObjectFolder);
    placed(data.flights, kPlaneFolder);
    placed(data.bosses, kBossFolder);
    for (const std::string& text : data.areas) {
        const StageEntry entry(text);
        if (!entry.isSpawnerZone() || entry.name == "spawn_ally") continue;
        for (const std::string& id : SpawnerSettings::Parse(entry.settings).prefabs) {
            if (const auto* plane = Templates::Get().Find<Flight>(kPlaneFolder.path + id))
                weapons.Spawned(path, *plane);
        }
    }
}

// As the spawners of a generated stage send them.
void CheckGeneratedWeapons(FirstAreaWeaponCheck& weapons, const FlightSetup& setup, int stageIdx) {
    const auto& names = setup.flightNames;
    const std::string where = fmt::format("generated stage {}", stageIdx);
    for (const std::string& name : std::span(names).first(Stage::GeneratedPlaneCnt(stageIdx, names.size()))) {
        if (const auto* plane = Templates::Get().Find<Flight>(Statics::vehiclePath + name)) {
            weapons.Spawned(where, *plane);
        }
    }
}

}  // namespace

void CheckFirstArea(AssetCheck& check) {
    FirstAreaWeaponCheck weapons(check);
    const auto* setup = check.Scene(kBattleScene).GetInChildren<FlightSetup>(Inactive::Included);
    for (int stageIdx = 0; stageIdx < Statics::StagesPerArea; ++stageIdx) {
        const std::string path = fmt::format("stages/{:03}.json", stageIdx);
        try {
            if (const std::string text = Balance::ReadStageData(stageIdx); !text.empty()) {
                const StageData data = StageData::Parse(text);
                CheckStageLayout(check, path, data);
                CheckStageWeapons(weapons, path, data);
            } else if (setup && !Templates::Get().Find(fmt::format("Stages/Scenarios/{:03}", stageIdx))) {
                CheckGeneratedWeapons(weapons, *setup, stageIdx);
            }
        } catch (const Error& error) {
            check.Fail("{}: {}", path, error.what());
        }
    }
}

}  // namespace vantoria
