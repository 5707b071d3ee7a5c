/*
 * Keeps a box for each collision object and turns those boxes into Bullet's list of overlapping
 * pairs. `createProxy`, `setAabb` and `destroyProxy` keep the boxes up to date, and `Sort` puts a
 * still one in the tree and takes a moving one out. `calculateOverlappingPairs` then gathers
 * candidates from the grid and the tree, adds the new ones and drops the pairs that have parted.
 * Pairs are found with the enlarged `box`, while `rayTest` and `aabbTest` walk the live proxies
 * and use their exact bounds.
 */
#include "engine/physics/cell_broadphase.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace vantoria::collision {
namespace {

constexpr float kCellSize = 32;             // A plane spans one or two cells along each axis.
constexpr float kWideSize = 4 * kCellSize;  // A moving box wider than this along any axis meets the others one by one.
constexpr float kFarthest = 1e7F;           // A box out past this is kept out of the grid, whose cells count in ints.
constexpr float kMargin = 0.05F;            // A box this much too large needs no new place after a small move.

using Cell = std::array<int, 3>;

Cell CellOf(const btVector3& point) {
    // Rounded down, not towards zero: -1 belongs to cell -1 and 1 to cell 0. A plain cast would
    // put both in cell 0 and make it twice as wide.
    return {static_cast<int>(std::floor(point.x() / kCellSize)), static_cast<int>(std::floor(point.y() / kCellSize)),
            static_cast<int>(std::floor(point.z() / kCellSize))};
}

uint32_t Hash(const Cell& cell) {
    // Unsigned, so that the products may wrap around. Different cells may get the same hash, which
    // is why `FindAmongMoving` compares the cells themselves too.
    return static_cast<uint32_t>(cell[0]) * 73856093U ^ static_cast<uint32_t>(cell[1]) * 19349663U ^
           static_cast<uint32_t>(cell[2]) * 83492791U;
}

}  // namespace

struct CellBroadphase::Proxy : btBroadphaseProxy {
    using btBroadphaseProxy::btBroadphaseProxy;

    int slot = 0;
    bool isLive = false;
    btDbvtVolume box;            // Somewhat larger than the object's, as pairs are found with it.
    btDbvtNode* leaf = nullptr;  // In the tree of still things.
    bool isMoving = false;

    // With cells of 32 the limit is 128, so a box in the grid spans at most 5 cells along an axis.
    // `far` holds the larger distance from zero of the two corners, which covers both directions;
    // at 1e7 a cell's number is about 312500, which fits an int.
    bool isWide() const {
        const btVector3 size = box.Maxs() - box.Mins();
        btVector3 far = box.Mins().absolute();
        far.setMax(box.Maxs().absolute());
        return !(size[size.maxAxis()] <= kWideSize && far[far.maxAxis()] <= kFarthest);
    }
};

// One proxy in one of the cells that its box spans, so a proxy has as many entries as cells.
struct CellBroadphase::Entry {
    Cell cell;
    Proxy* proxy;
};

namespace {

template <class Visit>
void ForEachStillNear(const btDbvtNode* node, const btDbvtVolume& box, const Visit& visit) {
    // The root is null while the tree is empty. A branch whose volume misses the box is left out
    // whole, and a leaf has passed the same test before it is visited.
    if (!node || !Intersect(node->volume, box)) return;
    if (node->isleaf()) return visit(node->data);
    ForEachStillNear(node->childs[0], box, visit);
    ForEachStillNear(node->childs[1], box, visit);
}

}  // namespace

// The lower number goes first, so a pair is the same candidate whichever side found it, and
// duplicates compare equal.
CellBroadphase::Candidate CellBroadphase::Ordered(Proxy* first, Proxy* second) {
    return first->m_uniqueId < second->m_uniqueId ? Candidate{first, second} : Candidate{second, first};
}

// Defined here because `Proxy` and `Entry` are complete only in this file, and the vectors need
// that to destroy them.
CellBroadphase::CellBroadphase() = default;
CellBroadphase::~CellBroadphase() = default;

btBroadphaseProxy* CellBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int, void* userPtr,
                                               int collisionFilterGroup, int collisionFilterMask, btDispatcher*) {
    // The proxies are held by pointer, so those handed to Bullet stay where they are when the
    // vector grows.
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<int>(proxies.size()));
        proxies.push_back(std::make_unique<Proxy>());
    }
    const int slot = freeSlots.back();
    freeSlots.pop_back();
    Proxy& proxy = *proxies[slot];
    // This also resets `leaf` and `isMoving` in a slot used before, which `Sort` relies on below.
    // The number is new even when the slot is not, so the order of pairs follows creation.
    proxy = Proxy(aabbMin, aabbMax, userPtr, collisionFilterGroup, collisionFilterMask);
    proxy.slot = slot;
    proxy.isLive = true;
    proxy.m_uniqueId = ++lastId;
    proxy.box = btDbvtVolume::FromMM(aabbMin, aabbMax);
    proxy.box.Expand({kMargin, kMargin, kMargin});
    // Comes after the box is set, as a still proxy enters the tree with it.
    Sort(proxy);
    return &proxy;
}

void CellBroadphase::destroyProxy(btBroadphaseProxy* handle, btDispatcher* dispatcher) {
    Proxy& proxy = static_cast<Proxy&>(*handle);
    if (proxy.leaf) still.remove(proxy.leaf);
    // The pairs must go before the slot is free again, or they would point at whatever takes it
    // next.
    pairs.removeOverlappingPairsContainingProxy(&proxy, dispatcher);
    proxy.leaf = nullptr;
    proxy.isLive = false;
    freeSlots.push_back(proxy.slot);
}

void CellBroadphase::setAabb(btBroadphaseProxy* handle, const btVector3& aabbMin, const btVector3& aabbMax,
                             btDispatcher*) {
    Proxy& proxy = static_cast<Proxy&>(*handle);
    proxy.m_aabbMin = aabbMin;
    proxy.m_aabbMax = aabbMax;
    const btDbvtVolume box = btDbvtVolume::FromMM(aabbMin, aabbMax);
    // With a margin of 0.05, a move of 0.03 from where the box was made changes nothing here,
    // while one of 0.06 makes a new box with a fresh margin. A box that shrinks stays inside the
    // old one, so the larger one is kept.
    if (!proxy.box.Contain(box)) {
        proxy.box = box;
        proxy.box.Expand({kMargin, kMargin, kMargin});
        if (proxy.leaf) still.update(proxy.leaf, proxy.box);
    }
    Sort(proxy);
}

void CellBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const {
    aabbMin = proxy->m_aabbMin;
    aabbMax = proxy->m_aabbMax;
}

// A body can turn still, or start to move, while it is in the world.
void CellBroadphase::Sort(Proxy& proxy) {
    // Reads the client object, so `createProxy` must be given a `btCollisionObject` whose flags
    // are already set. Kinematic bodies count as still.
    const bool isMoving = !static_cast<const btCollisionObject*>(proxy.m_clientObject)->isStaticOrKinematicObject();
    // A new still proxy already has `isMoving` false, so the missing leaf is what tells that it
    // has yet to enter the tree.
    if (isMoving == proxy.isMoving && (isMoving || proxy.leaf)) return;
    proxy.isMoving = isMoving;
    if (isMoving) {
        if (proxy.leaf) still.remove(std::exchange(proxy.leaf, nullptr));
    } else {
        proxy.leaf = still.insert(proxy.box, &proxy);
    }
}

void CellBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    moving.clear();
    wide.clear();
    for (const auto& proxy : proxies) {
        if (proxy->isLive && proxy->isMoving) (proxy->isWide() ? wide : moving).push_back(proxy.get());
    }
    // Both searches must be done before `AddCandidates`, which sorts what they found as one list.
    candidates.clear();
    FindAmongMoving();
    FindAgainstStill();
    AddCandidates(dispatcher);
    DropPartedPairs(dispatcher);
}

void CellBroadphase::FindAmongMoving() {
    const auto consider = [&](Proxy* first, Proxy* second) {
        if (Intersect(first->box, second->box) && pairs.needsBroadphaseCollision(first, second)) {
            candidates.push_back(Ordered(first, second));
        }
    };
    // The wide ones meet each other once, as j starts past i, and then all in `moving`. The grid
    // below holds none of them.
    for (size_t i = 0; i < wide.size(); ++i) {
        for (size_t j = i + 1; j < wide.size(); ++j) consider(wide[i], wide[j]);
        for (Proxy* other : moving) consider(wide[i], other);
    }

    entries.clear();
    for (Proxy* proxy : moving) {
        // A box from 30 to 34 along x gets an entry in cell 0 and another in cell 1, so that
        // neighbours on both sides of the border find it.
        const Cell low = CellOf(proxy->box.Mins()), high = CellOf(proxy->box.Maxs());
        for (int x = low[0]; x <= high[0]; ++x) {
            for (int y = low[1]; y <= high[1]; ++y) {
                for (int z = low[2]; z <= high[2]; ++z) entries.push_back({{x, y, z}, proxy});
            }
        }
    }

    // A counting sort of the entries by bucket, then every two in one cell.
    const size_t bucketCount = std::bit_ceil(std::max<size_t>(16, 2 * entries.size()));
    // The count is a power of two, so the mask gives the remainder: 20 entries make 64 buckets and
    // a mask of 63.
    const auto bucketOf = [&](const Entry& entry) { return Hash(entry.cell) & (bucketCount - 1); };
    bucketStarts.assign(bucketCount + 1, 0);
    // Counts are kept one place up, so that the running sum gives each bucket's start. Buckets of
    // 2, 0 and 3 entries give 0, 2, 0, 3 and then 0, 2, 2, 5. Placing the entries moves each start
    // on to its bucket's end: 2, 2, 5, 5.
    for (const Entry& entry : entries) ++bucketStarts[bucketOf(entry) + 1];
    for (size_t bucket = 0; bucket < bucketCount; ++bucket) bucketStarts[bucket + 1] += bucketStarts[bucket];
    sorted.resize(entries.size());
    for (const Entry& entry : entries) sorted[bucketStarts[bucketOf(entry)]++] = entry;

    // The starts have become ends by now, so the end of one bucket is the beginning of the next.
    for (size_t bucket = 0, begin = 0; bucket < bucketCount; begin = bucketStarts[bucket++]) {
        const size_t end = bucketStarts[bucket];
        for (size_t i = begin; i < end; ++i) {
            for (size_t j = i + 1; j < end; ++j) {
                const Entry& first = sorted[i];
                const Entry& second = sorted[j];
                if (first.cell != second.cell) continue;
                // Two boxes share every cell that their overlap covers; only the one at its lowest corner counts.
                btVector3 corner = first.proxy->box.Mins();
                // Boxes from 30 to 70 and from 40 to 100 along x share cells 1 and 2. Their
                // overlap begins at 40, in cell 1, so only the entries there count.
                corner.setMax(second.proxy->box.Mins());
                if (CellOf(corner) == first.cell) consider(first.proxy, second.proxy);
            }
        }
    }
}

void CellBroadphase::FindAgainstStill() {
    const auto findFor = [&](Proxy* proxy) {
        // Moving proxies have no leaf in the tree, so none can meet itself here, and each pair is
        // found from its moving side only.
        ForEachStillNear(still.m_root, proxy->box, [&](void* data) {
            auto* other = static_cast<Proxy*>(data);
            if (pairs.needsBroadphaseCollision(proxy, other)) candidates.push_back(Ordered(proxy, other));
        });
    };
    for (Proxy* proxy : wide) findFor(proxy);
    for (Proxy* proxy : moving) findFor(proxy);
}

// Most candidates are pairs already listed; only the new ones need sorting.
void CellBroadphase::AddCandidates(btDispatcher*) {
    std::erase_if(candidates, [&](const Candidate& pair) { return pairs.findPair(pair.first, pair.second); });
    const auto byIds = [](const Candidate& a, const Candidate& b) {
        return std::pair{a.first->m_uniqueId, a.second->m_uniqueId} <
               std::pair{b.first->m_uniqueId, b.second->m_uniqueId};
    };
    std::sort(candidates.begin(), candidates.end(), byIds);
    // Only neighbours are compared, so this needs the sort above.
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    for (const auto& [first, second] : candidates) pairs.addOverlappingPair(first, second);
}

void CellBroadphase::DropPartedPairs(btDispatcher* dispatcher) {
    btBroadphasePairArray& array = pairs.getOverlappingPairArray();
    for (int i = 0; i < array.size();) {
        const auto* first = static_cast<const Proxy*>(array[i].m_pProxy0);
        const auto* second = static_cast<const Proxy*>(array[i].m_pProxy1);
        // The same enlarged boxes as in the search, so a pair does not come and go with tiny
        // moves. A pair of which both sides have turned still is dropped even if they overlap.
        const bool holds = (first->isMoving || second->isMoving) && Intersect(first->box, second->box);
        if (holds) {
            ++i;
        } else {
            // The last pair takes the place of the one removed.
            pairs.removeOverlappingPair(array[i].m_pProxy0, array[i].m_pProxy1, dispatcher);
        }
    }
}

void CellBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                             const btVector3& aabbMin, const btVector3& aabbMax) {
    (void)rayTo;
    for (const auto& proxy : proxies) {
        if (!proxy->isLive) continue;
        // Casting a box is the same as casting a point against bounds grown by that box: 10 to 12
        // with a cast box of -1 to 1 becomes 9 to 13.
        const btVector3 bounds[2] = {proxy->m_aabbMin - aabbMax, proxy->m_aabbMax - aabbMin};
        btScalar lambda = 0;
        if (btRayAabb2(rayFrom, rayCallback.m_rayDirectionInverse, rayCallback.m_signs, bounds, lambda, 0,
                       rayCallback.m_lambda_max)) {
            rayCallback.process(proxy.get());
        }
    }
}

void CellBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) {
    for (const auto& proxy : proxies) {
        if (proxy->isLive && TestAabbAgainstAabb2(aabbMin, aabbMax, proxy->m_aabbMin, proxy->m_aabbMax)) {
            callback.process(proxy.get());
        }
    }
}

void CellBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
    // Starts inside out, so that the first live proxy sets both corners. With none alive it stays
    // so.
    aabbMin = {BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT};
    aabbMax = -aabbMin;
    for (const auto& proxy : proxies) {
        if (!proxy->isLive) continue;
        aabbMin.setMin(proxy->m_aabbMin);
        aabbMax.setMax(proxy->m_aabbMax);
    }
}

}  // namespace vantoria::collision
