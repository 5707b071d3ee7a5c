#include "engine/physics/cell_broadphase.h"

#include <gtest/gtest.h>

#include <deque>

#include "engine/core/random.h"

namespace vantoria::collision {
namespace {

constexpr float kMargin = 0.05F;  // As much as the broadphase widens a box by.

// Boxes that are teleported at random, each far enough to need a new place, and the pairs that are found for them.
class Crowd {
public:
    struct Member {
        btCollisionObject object;
        btBroadphaseProxy* proxy = nullptr;
        btVector3 min, max;
    };

    Member& Add(bool isMoving, btVector3 min, btVector3 max, int group = 1, int mask = -1) {
        Member& member = members.emplace_back();
        member.object.setCollisionFlags(isMoving ? 0 : btCollisionObject::CF_STATIC_OBJECT);
        member.min = min;
        member.max = max;
        member.proxy = broadphase.createProxy(min, max, 0, &member.object, group, mask, &dispatcher);
        return member;
    }
    void Move(Member& member, btVector3 by) {
        member.min += by;
        member.max += by;
        broadphase.setAabb(member.proxy, member.min, member.max, &dispatcher);
    }
    void Remove(Member& member) { broadphase.destroyProxy(std::exchange(member.proxy, nullptr), &dispatcher); }

    // Each as the numbers of its two proxies, in the order of the list.
    std::vector<std::pair<int, int>> Pairs() {
        broadphase.calculateOverlappingPairs(&dispatcher);
        const btBroadphasePairArray& array = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
        std::vector<std::pair<int, int>> found;
        found.reserve(array.size());
        for (int i = 0; i < array.size(); ++i) found.emplace_back(Id(*array[i].m_pProxy0), Id(*array[i].m_pProxy1));
        return found;
    }
    // Every two that ought to be paired: one at least moving, within the margin and on layers that meet.
    std::vector<std::pair<int, int>> Expected() const {
        std::vector<std::pair<int, int>> expected;
        for (const Member& first : members) {
            for (const Member& second : members) {
                if (!first.proxy || !second.proxy || Id(*first.proxy) >= Id(*second.proxy)) continue;
                const bool moves = !first.object.isStaticObject() || !second.object.isStaticObject();
                const btVector3 gap{2 * kMargin, 2 * kMargin, 2 * kMargin};
                const bool meet = (first.proxy->m_collisionFilterGroup & second.proxy->m_collisionFilterMask) &&
                                  (second.proxy->m_collisionFilterGroup & first.proxy->m_collisionFilterMask);
                if (moves && meet && TestAabbAgainstAabb2(first.min - gap, first.max + gap, second.min, second.max)) {
                    expected.emplace_back(Id(*first.proxy), Id(*second.proxy));
                }
            }
        }
        return expected;
    }
    std::deque<Member> members;

private:
    static int Id(const btBroadphaseProxy& proxy) { return proxy.m_uniqueId; }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    CellBroadphase broadphase;
};

std::vector<std::pair<int, int>> Sorted(std::vector<std::pair<int, int>> pairs) {
    std::ranges::sort(pairs);
    return pairs;
}

TEST(CellBroadphase, PairsExactlyTheBoxesThatTouchAcrossCellsFarOutAndAcrossTheWholeWorld) {
    Crowd crowd;
    crowd.Add(false, btVector3{-1e18F, -1e18F, -1e18F}, btVector3{1e18F, 0, 1e18F});  // The sea.
    const struct {
        bool isMoving;
        btVector3 min, size;
    } boxes[] = {
        {true, {31, -1, 31}, {2, 2, 2}},         // Over a corner of eight cells, and on the sea.
        {true, {32.5F, 0, 32.5F}, {2, 2, 2}},    // Meets the one before in a cell of its own.
        {true, {-33, 5, -1}, {2, 2, 2}},         // Below zero, where cells round down.
        {false, {-32, 5, 0}, {5, 5, 5}},         // Still, and met by the one before.
        {false, {-30, 5, 0}, {5, 5, 5}},         // Still, touching another still one, which pairs neither.
        {true, {-300, 3, -300}, {600, 4, 600}},  // Wider than the grid's cells.
        {true, {2e7F, 1, 2e7F}, {2, 2, 2}},      // Beyond where cells are counted.
        {true, {2e7F, 2, 2e7F}, {2, 2, 2}},     {true, {500, 500, 500}, {2, 2, 2}},  // Alone.
    };
    for (const auto& box : boxes) crowd.Add(box.isMoving, box.min, box.min + box.size);
    EXPECT_EQ(Sorted(crowd.Pairs()), crowd.Expected());
    EXPECT_EQ(crowd.Expected().size(), 8U);
}

TEST(CellBroadphase, KeepsUpWithACrowdThatMovesComesAndGoesInAnOrderThatNeverDependsOnMemory) {
    std::vector<std::vector<std::pair<int, int>>> runs;
    for (int run = 0; run < 2; ++run) {
        Crowd crowd;
        Random random(7);
        const auto place = [&] {
            return btVector3{random.Range(-200.0F, 200.0F), random.Range(0.0F, 60.0F), random.Range(-200.0F, 200.0F)};
        };
        std::vector<std::pair<int, int>> order;
        for (int i = 0; i < 300; ++i) {
            const btVector3 min = place();
            const float size = i % 50 == 0 ? 150 : random.Range(1.0F, 12.0F);
            crowd.Add(i % 4 != 0, min, min + btVector3{size, size, size}, 1 << (i % 3), i % 7 == 0 ? 1 : -1);
        }
        for (int step = 0; step < 40; ++step) {
            for (Crowd::Member& member : crowd.members) {
                if (member.proxy && random.Value() < 0.3F) crowd.Move(member, place() - member.min);
            }
            Crowd::Member& gone = crowd.members[random.Range(0, 299)];
            if (gone.proxy) crowd.Remove(gone);
            if (step % 5 == 0) {
                const btVector3 min = place();
                crowd.Add(true, min, min + btVector3{4, 4, 4});
            }
            const auto pairs = crowd.Pairs();
            ASSERT_EQ(Sorted(pairs), crowd.Expected()) << "step " << step;
            order.insert(order.end(), pairs.begin(), pairs.end());
        }
        runs.push_back(order);
    }
    EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
}  // namespace vantoria::collision
