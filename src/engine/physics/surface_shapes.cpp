// The shapes that are made of triangles: terrain and meshes.
#include <array>

#include "engine/physics/bullet.h"
#include "engine/physics/height_field.h"
#include "engine/physics/shape.h"

namespace vantoria::collision {
namespace {

// One flat piece of a surface, solid from both sides. The order of the corners decides which way
// its normal points.
struct Triangle {
    Vec3 a, b, c;

    Vec3 normal() const { return Normalized(cross(b - a, c - a)); }

    // Whether the point lies straight over or under it. The edges count, so that no ray slips between two triangles.
    bool Covers(Vec3 point) const {
        constexpr float kSlack = -1e-4F;
        const Vec3 facing = cross(b - a, c - a);
        // Each product below is the point's barycentric weight times the squared length of facing,
        // so the slack has to grow with that too. With two legs of 2 at a right angle, facing has
        // length 4 and least is -0.0016, which is a weight of -0.0001 at any size.
        const float least = kSlack * SqrLength(facing);
        // A triangle without area has a facing of zero, which makes least zero as well. The first
        // test then fails, so it covers nothing and ClosestPoint never needs its normal.
        return least < 0 && dot(cross(b - a, point - a), facing) >= least &&
               dot(cross(c - b, point - b), facing) >= least && dot(cross(a - c, point - c), facing) >= least;
    }

    // Over the triangle the nearest point is the projection onto its plane; elsewhere it lies on
    // an edge, so the nearest of the three edge points wins.
    Vec3 ClosestPoint(Vec3 point) const {
        if (Covers(point)) {
            const Vec3 up = normal();
            return point - up * dot(point - a, up);
        }
        const auto onEdge = [point](Vec3 from, Vec3 to) {
            // Two corners in one place would make this divide by zero.
            return from == to ? from : Lerp(from, to, dot(point - from, to - from) / SqrLength(to - from));
        };
        const Vec3 nearest[] = {onEdge(a, b), onEdge(b, c), onEdge(c, a)};
        return *std::ranges::min_element(nearest, {}, [point](Vec3 candidate) { return SqrLength(candidate - point); });
    }

    std::optional<SweepHit> Cast(const Sweep& sweep) const {
        // Only a ray of no thickness can be met with the plane directly. A ball may touch an edge
        // or a corner first, so it goes by the closest point instead.
        if (sweep.radius > 0) return CastAtConvex(sweep, [this](Vec3 point) { return ClosestPoint(point); });
        const Vec3 up = normal();
        const float approach = dot(sweep.direction, up);
        // A ray along the plane never meets it, and the division below needs a number other than
        // zero.
        if (approach == 0) return std::nullopt;
        // From 10 above a level triangle straight down, approach is -1 and the distance is -10 /
        // -1 = 10.
        const float distance = dot(a - sweep.from, up) / approach;
        if (distance < 0 || distance > sweep.length || !Covers(sweep.At(distance))) return std::nullopt;
        // The normal is turned against the ray, so a hit from behind reports the back side.
        return SweepHit{distance, sweep.At(distance), approach < 0 ? up : -up};
    }
};

// Searches the triangles that a Bullet shape hands out. A derived class must call Adopt in its
// constructor, before any search, and set a stride above zero, or the loop in Cast would not get
// on.
class SurfaceShape : public Shape {
public:
    // A long sweep is searched a stride at a time, so that it looks only at the triangles along its way.
    std::optional<SweepHit> Cast(const Sweep& sweep) const override {
        const auto stretch = sweep.Crossing(min, max);
        // A sweep that starts in touch reports no hit. For terrain that includes a ray from under
        // the ground, since its Touches counts all that lies below the surface.
        if (!stretch || Touches(sweep.from, sweep.radius)) return std::nullopt;

        std::optional<SweepHit> nearest;
        // Triangles are cast against the whole sweep, so a hit may lie beyond the stride that
        // found it and a nearer one may still follow. With strides of 10 from 0, a hit at 12 found
        // in the first still lets the second be searched; the loop ends at 20.
        for (float start = stretch->x; start <= stretch->y && !(nearest && nearest->distance <= start);
             start += stride) {
            const Vec3 from = sweep.At(start);
            const Vec3 to = sweep.At(std::min(start + stride, stretch->y));
            // The margin gives thickness to the box of a ray along an axis, which would otherwise
            // be flat.
            const float reach = sweep.radius + kSearchMargin;
            ForEachTriangle(glm::min(from, to) - reach, glm::max(from, to) + reach, [&](const Triangle& triangle) {
                const auto hit = triangle.Cast(sweep);
                if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
            });
        }
        return nearest;
    }

    bool Touches(Vec3 center, float radius) const override {
        // A bare surface has no inside, so a point without size touches nothing.
        if (radius <= 0) return false;
        bool touches = false;
        ForEachTriangle(center - radius, center + radius, [&](const Triangle& triangle) {
            // The box also brings triangles near its corners that the ball does not reach, hence
            // the exact distance. Bullet's walk is not cut short, but after the first touch the
            // rest cost nothing more than this check.
            touches = touches || distance(center, triangle.ClosestPoint(center)) <= radius;
        });
        return touches;
    }

protected:
    // Takes over the surface and keeps its bounds, a little widened so that level ground has a box
    // with some height: heights that are all 5 give 4.99 to 5.01.
    void Adopt(std::unique_ptr<btConcaveShape> surface) {
        btVector3 low, high;
        surface->getAabb(btTransform::getIdentity(), low, high);
        min = FromBullet(low) - kSearchMargin;
        max = FromBullet(high) + kSearchMargin;
        solid_ = std::move(surface);
    }

    Vec3 min, max;
    float stride = 1;

private:
    static constexpr float kSearchMargin = 0.01F;

    template <class Visit>
    void ForEachTriangle(Vec3 low, Vec3 high, Visit visit) const {
        // Bridges Bullet's callback to the visitor. The corners are copied into a Triangle, so the
        // visitor does not depend on Bullet's array.
        struct Visitor : btTriangleCallback {
            explicit Visitor(Visit& visit) : visit(visit) {}
            void processTriangle(btVector3* corners, int, int) override {
                visit(Triangle{FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])});
            }
            Visit& visit;
        } visitor(visit);
        static_cast<btConcaveShape&>(solid()).processAllTriangles(&visitor, ToBullet(low), ToBullet(high));
    }
};

// Bullet's own height field cannot repeat, so this hands it the triangles instead.
class TerrainSolid : public btConcaveShape {
public:
    // Keeps only a reference, so the field must outlive it; TerrainShape sees to that by sharing
    // ownership. The field needs at least one height for minmax.
    explicit TerrainSolid(const HeightField& field) : field(field) {
        constexpr float kEndless = 1e6F;
        const auto [lowest, highest] = std::ranges::minmax(field.heights);
        min = field.repeats ? Vec3{-kEndless} : field.Corner(0, 0);
        max = field.repeats ? Vec3{kEndless} : field.Corner(field.columns - 1, field.rows - 1);
        min.y = lowest;
        max.y = highest;
        m_shapeType = FAST_CONCAVE_MESH_PROXYTYPE;  // Bullet takes its "custom" type for a distance field.
    }

    void processAllTriangles(btTriangleCallback* callback, const btVector3& low, const btVector3& high) const override {
        if (!TestAabbAgainstAabb2(low, high, ToBullet(min), ToBullet(max))) return;
        // In these cells y counts along the world's z.
        const glm::ivec2 first = CellAt(FromBullet(low));
        const glm::ivec2 last = CellAt(FromBullet(high));
        for (int z = first.y; z <= last.y; ++z) {
            for (int x = first.x; x <= last.x; ++x) ProcessCell(*callback, x, z, low.y());
        }
    }

    void getAabb(const btTransform& transform, btVector3& low, btVector3& high) const override {
        btTransformAabb(ToBullet(min), ToBullet(max), 0, transform, low, high);
    }

    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    void setLocalScaling(const btVector3&) override {}
    const btVector3& getLocalScaling() const override { return scaling; }
    const char* getName() const override { return "Terrain"; }

private:
    glm::ivec2 CellAt(Vec3 point) const {
        const Vec3 inside = glm::clamp(point, min, max);
        const glm::ivec2 cell{glm::floor((Vec2{inside.x, inside.z} - field.origin) / field.cellSize)};
        // There is one cell fewer than corners each way. With 5 columns of size 2 from 0, a point
        // at x = 8 falls in cell 4, which is brought back to 3, the last. A repeating field takes
        // any cell, negative ones too.
        return field.repeats ? cell : glm::clamp(cell, {0, 0}, {field.columns - 2, field.rows - 2});
    }

    void ProcessCell(btTriangleCallback& callback, int x, int z, float lowest) const {
        const Vec3 first = field.Corner(x, z), right = field.Corner(x + 1, z);
        const Vec3 ahead = field.Corner(x, z + 1), last = field.Corner(x + 1, z + 1);
        // Skips cells that lie wholly below the search. Cells above it are still handed over, so
        // callers must test the triangles themselves.
        if (std::max({first.y, right.y, ahead.y, last.y}) < lowest) return;
        // Both triangles share the diagonal from first to last and are wound so that their normals
        // point up.
        std::array left = {ToBullet(first), ToBullet(ahead), ToBullet(last)};
        std::array other = {ToBullet(first), ToBullet(last), ToBullet(right)};
        // The numbers 2x and 2x + 1 tell the two triangles of a cell apart.
        callback.processTriangle(left.data(), 2 * x, z);
        callback.processTriangle(other.data(), 2 * x + 1, z);
    }

    const HeightField& field;
    Vec3 min, max;
    btVector3 scaling{1, 1, 1};
};

class TerrainShape : public SurfaceShape {
public:
    explicit TerrainShape(std::shared_ptr<const HeightField> heights) : field(std::move(heights)) {
        Adopt(std::make_unique<TerrainSolid>(*field));
        // One cell at a time keeps the box around a slanting ray small.
        stride = field->cellSize;
    }

    bool Touches(Vec3 center, float radius) const override {
        const bool within = center.x >= min.x && center.x <= max.x && center.z >= min.z && center.z <= max.z;
        // The ground is solid all the way down: where the height is 3, a centre at 2.5 touches
        // with any radius, even zero. Outside the field there is no height to ask for, hence the
        // check before it.
        if (within && center.y <= field->HeightAt(center.x, center.z)) return true;
        return SurfaceShape::Touches(center, radius);
    }

private:
    std::shared_ptr<const HeightField> field;
};

class MeshShape : public SurfaceShape {
public:
    MeshShape(std::span<const Vec3> corners, Vec3 scale) {
        constexpr float kStridesAcross = 8;
        const auto corner = [&](size_t index) { return ToBullet(corners[index] * scale); };
        // Three corners make a triangle and an incomplete one at the end is dropped: 7 corners
        // give two.
        for (size_t i = 0; i + 2 < corners.size(); i += 3) mesh.addTriangle(corner(i), corner(i + 1), corner(i + 2));
        // Bullet builds its search tree here and goes on pointing to the mesh, so the triangles
        // must be in it by now and the mesh has to stay a member.
        Adopt(std::make_unique<btBvhTriangleMeshShape>(&mesh, /*useQuantizedAabbCompression=*/true));
        // Needs the bounds from Adopt. A diagonal of 80 gives strides of 10, and one below 8 gives
        // the least, 1.
        stride = std::max(1.0F, distance(min, max) / kStridesAcross);
    }

private:
    btTriangleMesh mesh;
};

}  // namespace

std::unique_ptr<Shape> Shape::Terrain(std::shared_ptr<const HeightField> field) {
    return std::make_unique<TerrainShape>(std::move(field));
}

std::unique_ptr<Shape> Shape::Mesh(std::span<const Vec3> corners, Vec3 scale) {
    return std::make_unique<MeshShape>(corners, scale);
}

}  // namespace vantoria::collision
