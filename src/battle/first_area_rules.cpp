#include "battle/first_area_rules.h"

#include <functional>
#include <numeric>

#include "battle/stage/stage.h"
#include "battle/stage/stage_data.h"
#include "battle/stage/stage_serializer.h"
#include "combat/actors/side.h"
#include "combat/flight/first_area_arms.h"
#include "combat/flight/flight.h"
#include "combat/flight/flight_ai.h"
#include "combat/flight/flight_setup.h"
#include "combat/shots/shot_missile.h"
#include "combat/weapons/vehicle_part_weapon.h"
#include "data/balance.h"
#include "data/db.h"
#include "data/vehicle_record.h"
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

// The farthest that a shot of the weapon flies, before the stage's multiplier of speeds, or none for a missile: the
// display warns of every one.
std::optional<float> ReachOf(const VehiclePartWeapon& weapon) {
    if (!weapon.shotP || dynamic_cast<const ShotMissile*>(weapon.shotP.get())) return std::nullopt;
    const auto speed = std::ranges::find(weapon.statSs, Stat::Type::Speed, [](const auto& stat) { return stat->t; });
    return speed == weapon.statSs.end() ? 0 : (*speed)->i * weapon.shotP->life;
}

// Whatever an enemy of a stage may shoot with, and from how near its pilot fires it, if it has one.
struct EnemyWeapon {
    const std::string& carrier;
    const VehiclePartWeapon& weapon;
    std::optional<float> firedFrom;
};

// Goes over every enemy that a stage may field, with each weapon that it may carry there.
class EnemyWeapons {
public:
    using Visit = std::function<void(const EnemyWeapon&)>;

    EnemyWeapons(int stageIdx, Visit visit)
        : isFirstArea(FirstAreaArms::IsFirstArea(stageIdx)), visit(std::move(visit)) {}

    // As it stands in a stage, with its own weapons.
    void Placed(const Object& original) {
        for (const VehiclePartWeapon* weapon : original.GetAllInChildren<VehiclePartWeapon>(Inactive::Included)) {
            visit({original.name, *weapon, std::nullopt});
        }
        if (const auto* plane = original.Get<Flight>()) {
            for (const auto& record : plane->s->partSs) Carried(*plane, record->id);
        }
    }

    // As a spawner sends it, with any built-in weapon that fits its slots.
    void Spawned(const Flight& plane) {
        for (const VehicleSlot& slot : plane.slots) {
            for (const DbVehicleParts::PartMeta& meta : DbVehicleParts::metas) {
                if (meta.size == slot.size && meta.type == slot.type && meta.btn == slot.btn) Carried(plane, meta.id);
            }
        }
    }

private:
    void Carried(const Flight& plane, std::string_view partId) {
        const auto standIn = isFirstArea ? FirstAreaArms::StandInFor(partId) : std::nullopt;
        const Object* part = FindPartTemplate(standIn.value_or(partId));
        const auto* weapon = part ? part->Get<VehiclePartWeapon>() : nullptr;
        if (!weapon) return;
        const FlightAI* pilot = plane.object().Get<FlightAI>();
        const float from = standIn ? FirstAreaArms::kSecondaryFrom
                           : pilot ? pilot->weapon0Dist
                                   : FlightAI().weapon0Dist;
        visit({plane.object().name, *weapon, weapon->btn == HudButton::Weapon1 ? std::optional(from) : std::nullopt});
    }

    bool isFirstArea;
    Visit visit;
};

bool IsEnemy(std::string_view name) {
    return name.find("_R_") != std::string_view::npos || name.find("_H_") != std::string_view::npos;
}

void VisitStageWeapons(EnemyWeapons& weapons, const StageData& data) {
    const auto placed = [&](const std::vector<std::string>& entries, const ThingFolder& folder) {
        for (const std::string& text : entries) {
            const StageEntry entry(text);
            const Object* original = Templates::Get().Find(folder.PathOf(entry));
            if (original && IsEnemy(entry.name)) weapons.Placed(*original);
        }
    };
    placed(data.objs, kObjectFolder);
    placed(data.flights, kPlaneFolder);
    placed(data.bosses, kBossFolder);
    for (const std::string& text : data.areas) {
        const StageEntry entry(text);
        if (!entry.isSpawnerZone() || entry.name == "spawn_ally") continue;
        for (const std::string& id : SpawnerSettings::Parse(entry.settings).prefabs) {
            if (const auto* plane = Templates::Get().Find<Flight>(kPlaneFolder.path + id)) weapons.Spawned(*plane);
        }
    }
}

// As the spawners of a generated stage send them.
void VisitGeneratedWeapons(EnemyWeapons& weapons, const FlightSetup& setup, int stageIdx) {
    const auto& names = setup.flightNames;
    for (const std::string& name : std::span(names).first(Stage::GeneratedPlaneCnt(stageIdx, names.size()))) {
        if (const auto* plane = Templates::Get().Find<Flight>(Statics::vehiclePath + name)) weapons.Spawned(*plane);
    }
}

// Calls `each` with what each stage's enemies may shoot with, and where to say so.
void VisitEnemyWeapons(AssetCheck& check, std::span<const int> stages,
                       const std::function<void(int, const std::string&, const EnemyWeapon&)>& each) {
    const auto* setup = check.Scene(kBattleScene).GetInChildren<FlightSetup>(Inactive::Included);
    for (const int stageIdx : stages) {
        const std::string path = fmt::format("stages/{:03}.json", stageIdx);
        try {
            if (const std::string text = Balance::ReadStageData(stageIdx); !text.empty()) {
                EnemyWeapons weapons(stageIdx, [&](const EnemyWeapon& weapon) { each(stageIdx, path, weapon); });
                VisitStageWeapons(weapons, StageData::Parse(text));
            } else if (setup && !Templates::Get().Find(fmt::format("Stages/Scenarios/{:03}", stageIdx))) {
                const std::string where = fmt::format("generated stage {}", stageIdx);
                EnemyWeapons weapons(stageIdx, [&](const EnemyWeapon& weapon) { each(stageIdx, where, weapon); });
                VisitGeneratedWeapons(weapons, *setup, stageIdx);
            }
        } catch (const Error& error) {
            check.Fail("{}: {}", path, error.what());
        }
    }
}

std::vector<int> StagesUpTo(int end) {
    std::vector<int> stages(end);
    std::iota(stages.begin(), stages.end(), 0);
    return stages;
}

}  // namespace

void CheckFirstArea(AssetCheck& check) {
    for (int stageIdx = 0; stageIdx < Statics::StagesPerArea; ++stageIdx) {
        const std::string path = fmt::format("stages/{:03}.json", stageIdx);
        try {
            if (const std::string text = Balance::ReadStageData(stageIdx); !text.empty()) {
                CheckStageLayout(check, path, StageData::Parse(text));
            }
        } catch (const Error& error) {
            check.Fail("{}: {}", path, error.what());
        }
    }
    VisitEnemyWeapons(check, StagesUpTo(Statics::StagesPerArea),
                      [&](int, const std::string& where, const EnemyWeapon& enemy) {
                          const auto reach = ReachOf(enemy.weapon);
                          check.Require(!reach || *reach <= kSightRange,
                                        "{}: \"{}\" carries \"{}\", whose shots fly {:.0f} units, out of sight", where,
                                        enemy.carrier, enemy.weapon.object().name, reach.value_or(0));
                      });
}

// Shots fly at the speed that the stage's row gives its actors.
void CheckEnemyReach(AssetCheck& check) {
    const auto* tables = Templates::Get().Load(kGlobalTemplate).GetInChildren<Balance>();
    if (!tables) return;  // The data rules name that.
    std::vector<int> stages = StagesUpTo(Statics::OpenStageCnt);
    stages.push_back(Statics::TimeAttackStageIdx);
    std::erase_if(stages, [&](int stageIdx) { return stageIdx >= std::ssize(tables->stageBalances); });
    VisitEnemyWeapons(check, stages, [&](int stageIdx, const std::string& where, const EnemyWeapon& enemy) {
        const auto reach = ReachOf(enemy.weapon);
        if (!reach || !enemy.firedFrom) return;
        const float carried = *reach * tables->stageBalances[stageIdx].sm;
        check.Require(carried >= *enemy.firedFrom,
                      "{}: \"{}\" fires \"{}\" from {:.0f} units out, but its shots give out at {:.0f}", where,
                      enemy.carrier, enemy.weapon.object().name, *enemy.firedFrom, carried);
    });
}

}  // namespace vantoria
