/*
 * Sets up a small battle and keeps it supplied with planes. Open builds the pool, the scenery, the
 * arena and its camera, and connects the arena as the battle's link. From then on actors report
 * through AddMark and RemoveMark, and the marked list answers every question about who is there.
 * Each update compares that list with the wanted strengths and launches what is missing, while
 * each step passes the stick to the player's plane.
 */
#include "measure/arena.h"

#include "combat/actors/area.h"
#include "combat/flight/cam_effect.h"
#include "engine/assets/templates.h"
#include "engine/core/random.h"
#include "engine/scene/type.h"
#include "foundation/pool_manager.h"

namespace vantoria {
namespace {

// The zone must be of type Battle: Reinforce looks for such an area and uses the result without a
// check. Its position is that of kCenter.
constexpr const char* kScenery = R"({"name": "scenery", "children": [
    {"name": "sea", "PlaneCollider": {}},
    {"name": "zone", "position": [0, 400, 0], "scale": [1600, 300, 1600], "Area": {"type": "Battle"}}]})";
constexpr const char* kSquadPlanes[] = {"kite_a", "midge_a", "mantis_a", "wraith_a"};
constexpr float kBossShare = 0.1F;

const Object& PlaneTemplate(std::string_view plane) {
    return Templates::Get().Load(Statics::vehiclePath + std::string(plane));
}

}  // namespace

Arena& Arena::Open() {
    Templates::Get().Load("Combat/PoolRoot").Instantiate();
    Templates::Get().Spawn(Json::Parse(kScenery));
    Arena& arena = Object::Create("arena").Add<Arena>();
    arena.rig = Object::Create("camera");
    Object::Create("view", arena.rig.get()).Add<CamEffect>();
    // Connected last, when camera() already has a rig to give.
    arena.Connect(arena);
    return arena;
}

Flight& Arena::Launch(std::string_view plane, const SpawnName& spawn, Pose pose) {
    Flight& flight =
        *PoolManager::ins->GetObjectFromPool(PlaneTemplate(plane), pose.position, pose.rotation).Get<Flight>();
    flight.SetRandomWeapons();
    flight.StartAs(spawn);
    return flight;
}

// This plane is made directly from its template, not taken from the pool, and gets no random
// weapons. After a second call the stick steers only the new plane.
Flight& Arena::LaunchPlayer(std::string_view plane) {
    player = PlaneTemplate(plane).Instantiate(Pose{kCenter}).Get<Flight>();
    player->isLocal = true;
    player->StartAs({});
    return *player;
}

// Counts marks, not launches: a plane is missing here until AddMark has been called for it.
// References that have become empty are passed over.
int Arena::CountOf(std::string_view side) const {
    return static_cast<int>(std::ranges::count_if(marked, [&](const auto& a) { return a && a->object().tag == side; }));
}

void Arena::OnStep() {
    // There is no player until LaunchPlayer has been called.
    if (player) player->OnInputUpdate(stick, Time::stepLength());
}

void Arena::OnUpdate() {
    Reinforce(kPlayerSide, squadSize);
    Reinforce(kEnemySide, squadSize);
    Reinforce(kHostileSide, hostileCount);
}

void Arena::Reinforce(std::string_view side, int strength) {
    Random& random = Random::game();
    // The marks are counted once and then each launch adds one, so the loop ends even if a new
    // plane is not marked at once. With 3 marked and a strength of 5, two are launched. Planes
    // beyond the strength are left alone.
    for (int count = CountOf(side); count < strength; ++count) {
        const Vec3 place = Area::GetClosetArea(kCenter, Area::Type::Battle)->GetRandomPos();
        const Pose pose{place, Euler(0, random.Range(0.0F, 360.0F), 0)};
        const SpawnName spawn{std::string(side), 1, random.Value() < kBossShare};
        Launch(random.Pick(kSquadPlanes), spawn, pose);
    }
}

const Object* Arena::BlastTemplate(DeathBlast kind) const {
    return Templates::Get().Find(kind == DeathBlast::Plane ? "Combat/PlaneBlast" : "Combat/WreckBlast");
}

void Arena::AddMark(const MarkRequest& mark) {
    // Keeps one entry for each actor. A second one would count twice in CountOf, and Reinforce
    // would launch too few.
    RemoveMark(*mark.actor);
    marked.emplace_back(mark.actor);
}

void Arena::RemoveMark(Actor& actor) {
    std::erase(marked, Ref<Actor>(actor));
}

Actor* Arena::FindMarkedActor(int viewId) const {
    const auto found =
        std::ranges::find_if(marked, [&](const auto& actor) { return actor && actor->viewId == viewId; });
    return found == marked.end() ? nullptr : found->get();
}

Actor* Arena::GetClosetEnemy(const Object& searcher, float range, MarkType kind) const {
    Actor* nearest = nullptr;
    for (const Ref<Actor>& actor : marked) {
        // None as the wanted kind lets every kind through.
        if (!actor || (kind != MarkType::None && actor->markType != kind)) continue;
        const float dist = distance(actor->object().position(), searcher.position());
        // The same tag means the same side, which also rules out the searcher itself. An actor at
        // exactly the range is too far.
        if (dist >= range || actor->object().tag == searcher.tag) continue;
        // The range shrinks to the best distance so far: from 500, actors at 400, 300 and 350
        // leave the one at 300. Of two equally near, the one marked earlier stays.
        range = dist;
        nearest = actor.get();
    }
    return nearest;
}

}  // namespace vantoria
