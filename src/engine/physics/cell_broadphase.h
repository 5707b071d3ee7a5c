#pragma once

#include <memory>
#include <vector>

#include "engine/physics/bullet.h"

namespace vantoria::collision {

// Finds the pairs of boxes that touch, for Bullet's world. Moving bodies are sorted into a grid of equal cells, so that
// finding a body's pairs costs the same in a crowd of planes as alone; still things keep a tree of boxes, which each
// moving body asks. Two still things never make a pair: neither would move to meet the other.
//
// New pairs enter the list in the order of their proxies' numbers, which follow the order of creation and never memory
// or hashing, so that the same battle solves its contacts in the same order.
class CellBroadphase : public btBroadphaseInterface {
public:
    CellBroadphase();
    ~CellBroadphase() override;

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                   int collisionFilterGroup, int collisionFilterMask,
                                   btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                 const btVector3& aabbMin, const btVector3& aabbMax) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    btOverlappingPairCache* getOverlappingPairCache() override { return &pairs; }
    const btOverlappingPairCache* getOverlappingPairCache() const override { return &pairs; }
    void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
    void printStats() override {}

private:
    struct Proxy;
    struct Entry;
    using Candidate = std::pair<Proxy*, Proxy*>;

    static Candidate Ordered(Proxy* first, Proxy* second);
    void Sort(Proxy& proxy);
    void FindAmongMoving();
    void FindAgainstStill();
    void AddCandidates(btDispatcher* dispatcher);
    void DropPartedPairs(btDispatcher* dispatcher);

    btHashedOverlappingPairCache pairs;
    btDbvt still;
    std::vector<std::unique_ptr<Proxy>> proxies;  // Indexed by slot; a freed one is taken again, as it was.
    std::vector<int> freeSlots;
    int lastId = 0;

    // Kept from step to step so that a step allocates nothing.
    std::vector<Proxy*> moving, wide;
    std::vector<Entry> entries, sorted;
    std::vector<int> bucketStarts;
    std::vector<Candidate> candidates;
};

}  // namespace vantoria::collision
