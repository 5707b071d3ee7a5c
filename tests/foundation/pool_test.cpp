/*
 * Exercises two object pools by spawning small scenes from JSON into a fresh engine, stepping
 * frames or seconds, and comparing object addresses to tell reuse from copying. The first pool is
 * reached through its static instance, so a scene with a PoolManager has to be spawned before a
 * test touches it. Objects travel in a circle: handed out, returned by the test or by their own
 * timer, then handed out again, oldest return first. The last test covers the second pool, which
 * gives out list rows and takes them all back at once.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "foundation/pool_manager.h"
#include "foundation/pool_system.h"
#include "measure/allocations.h"
#include "support/test_engine.h"

namespace vantoria {
namespace {

constexpr const char* kPool = R"({"name": "pool", "PoolManager": {}, "children": [
    {"name": "effects", "children": [
        {"name": "spark_with_a_long_name"},
        {"name": "debris", "SphereCollider": {}, "PoolObject": {"delayToPool": 2}}]}]})";
// At 22 characters the name is longer than the inline buffer of a libstdc++ string, so a lookup
// that built a std::string from it would show up in the allocation count.
constexpr const char* kSpark = "spark_with_a_long_name";

TEST(PoolManager, HandsOutThePlacedObjectFirstThenCopiesAndThenTheOldestReturned) {
    TestEngine engine;
    Object& root = engine.Spawn(kPool);
    PoolManager& pool = *PoolManager::ins;
    engine.RunFrames(1);
    EXPECT_FALSE(root.Find("effects"));
    Object& placed = root.Find(kSpark)->child(0);
    EXPECT_FALSE(placed.isActive());

    EXPECT_EQ(&pool.GetObjectFromPool(kSpark, {1, 2, 3}, {}), &placed);
    Object& copy = pool.GetObjectFromPool(kSpark, {4, 5, 6}, {});
    EXPECT_TRUE(placed.isActive() && copy.isActive());
    EXPECT_EQ(copy.position(), Vec3(4, 5, 6));

    // The second return of the same object must not queue it twice. The queue then holds copy,
    // placed; with a duplicate entry the second request below would get copy again instead of
    // placed.
    pool.ReturnObjToPool(copy);
    pool.ReturnObjToPool(copy);
    pool.ReturnObjToPool(placed);
    EXPECT_EQ(&pool.GetObjectFromPool(kSpark, {}, {}), &copy);
    EXPECT_EQ(&pool.GetObjectFromPool(kSpark, {}, {}), &placed);
}

TEST(PoolManager, OnlyTheCheckingReturnTakesAStranger) {
    TestEngine engine;
    engine.Spawn(kPool);
    PoolManager& pool = *PoolManager::ins;
    Object& stranger = Object::Create("kite");
    EXPECT_THROW(pool.GetObjectFromPool("kite", {}, {}), Error);
    EXPECT_THROW(pool.ReturnObjToPool(stranger), Error);

    pool.ReturnObjToPoolCheckQueue(stranger);
    // The argument is a different object of the same name, so getting the stranger back shows that
    // the pool is looked up by name and not by identity.
    EXPECT_EQ(&pool.GetObjectFromPool(Object::Create("kite"), {}, {}), &stranger);
}

TEST(PoolManager, AWarmPoolAllocatesNothing) {
    TestEngine engine;
    engine.Spawn(kPool);
    const auto cycle = [] { PoolManager::ins->ReturnObjToPool(PoolManager::ins->GetObjectFromPool(kSpark, {}, {})); };
    // One round trip before counting keeps whatever the first use allocates out of the measured
    // hundred.
    cycle();
    const auto before = AllocationCount();
    for (int i = 0; i < 100; ++i) cycle();
    EXPECT_EQ(AllocationCount(), before);
}

TEST(PoolObject, LosesItsColliderThenGoesBackButNotDuringAPause) {
    TestEngine engine;
    engine.Spawn(kPool);
    Object& debris = PoolManager::ins->GetObjectFromPool("debris", {}, {});
    // 2.5 seconds is past the delayToPool of 2, yet the object is still out: the collider goes
    // first and the return comes later. Five seconds at time scale 0 add nothing, and 0.6 more
    // make 3.1 running seconds, by which time it is back.
    engine.RunSeconds(2.5F);
    EXPECT_FALSE(debris.Get<Collider>()->enabled());
    Time::SetTimeScale(0);
    engine.RunSeconds(5);
    EXPECT_TRUE(debris.isActive());

    Time::SetTimeScale(1);
    engine.RunSeconds(0.6F);
    EXPECT_FALSE(debris.isActive());
    EXPECT_TRUE(PoolManager::ins->GetObjectFromPool("debris", {}, {}).Get<Collider>()->enabled());
}

TEST(PoolSystem, HandsOutRowsInactiveAndReusesThemInOrder) {
    TestEngine engine;
    PoolSystem& pool = *engine
                            .Spawn(R"({"PoolSystem": {"root": "list", "prefab": "row"},
                                         "children": [{"name": "list"}, {"name": "row"}]})")
                            .Get<PoolSystem>();
    Object* first = pool.GetUIObjectFromPool();
    Object* second = pool.GetUIObjectFromPool();
    EXPECT_FALSE(first->activeSelf());
    first->SetActive(true);

    // Clear empties the visible list but keeps the rows for reuse. The first row was switched on
    // above and has to come back switched off.
    pool.Clear();
    EXPECT_EQ(pool.root->childCount(), 0);
    EXPECT_EQ(pool.GetUIObjectFromPool(), first);
    EXPECT_EQ(pool.GetUIObjectFromPool(), second);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(pool.GetObjectFromPool("unknown", true), nullptr);
}

}  // namespace
}  // namespace vantoria
