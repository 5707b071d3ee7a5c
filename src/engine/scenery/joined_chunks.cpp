/*
 * Joins the meshes of many chunks into one mesh for each level, and draws the parts in sight as
 * stretches of its indices. The constructor lays the chunks down in the order given and notes
 * where the indices of each one lie, by quarters at the finest level. Draw walks them in that same
 * order, so that neighbours at one level and shift grow into a run, and each finished run becomes
 * a single call on a mesh that StretchOf keeps.
 */
#include "engine/scenery/joined_chunks.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/draw_list.h"
#include "engine/scenery/endless.h"

namespace vantoria {
namespace {

// A call costs the main thread of a software rasteriser about as much as this many triangles out of sight, so a run
// goes on over a gap that holds no more.
constexpr uint32_t kLongestGapInIndices = 3 * 128;

// The stretches drawn are kept for the frames that follow; past this many, they start again from none.
constexpr size_t kMostStretchesKept = 4096;

// Measures to the nearest point of the box, and gives 0 inside it: a centre 100 away along x with
// an extent of 30 is 70 away.
float RangeToBox(Vec3 eye, Vec3 center, Vec3 extent) {
    return length(glm::max(glm::abs(center - eye) - extent, 0.0F));
}

// Chunks are wide and flat, so a box passes over many that a sphere would not.
bool SeesBox(const View& view, Vec3 center, Vec3 extent) {
    return std::ranges::all_of(view.planes, [&](const Vec4& plane) {
        return dot(Vec3(plane), center) + plane.w >= -dot(glm::abs(Vec3(plane)), extent);
    });
}

}  // namespace

JoinedChunks::JoinedChunks(const std::vector<std::vector<std::shared_ptr<Mesh>>>& pieces) {
    // The first chunk sets the number of levels; at() throws for a later one that has fewer.
    std::vector<Geometry> levels(pieces.empty() ? 0 : pieces.front().size());
    for (size_t level = 0; level < levels.size(); ++level) {
        size_t vertices = 0;
        size_t indices = 0;
        for (const std::vector<std::shared_ptr<Mesh>>& piece : pieces) {
            vertices += piece.at(level)->geometry().vertices.size();
            indices += piece.at(level)->geometry().indices.size();
        }
        levels[level].vertices.reserve(vertices);
        levels[level].indices.reserve(indices);
    }
    for (const std::vector<std::shared_ptr<Mesh>>& piece : pieces) {
        Chunk& chunk = chunks.emplace_back();
        Bounds bounds;
        for (const Vertex& vertex : piece.front()->geometry().vertices) bounds.Add(vertex.position);
        chunk.box = bounds.box();
        for (size_t level = 0; level < levels.size(); ++level) {
            Geometry& into = levels[level];
            const Geometry& from = piece.at(level)->geometry();
            const auto first = static_cast<uint32_t>(into.indices.size());
            if (level == 0) {
                AddQuarters(chunk, into, from);
            } else {
                // Indices count from the chunk's own first vertex, so they move up by the vertices
                // already there: after 500 of them, index 7 becomes 507.
                const auto base = static_cast<uint32_t>(into.vertices.size());
                into.vertices.insert(into.vertices.end(), from.vertices.begin(), from.vertices.end());
                for (const uint32_t index : from.indices) into.indices.push_back(base + index);
            }
            chunk.levels.push_back({first, static_cast<uint32_t>(into.indices.size()) - first});
        }
    }
    for (Geometry& level : levels) {
        auto mesh = std::make_shared<Mesh>(std::move(level));
        mesh->KeepVerticesOnGpuOnly();
        joined.push_back(std::move(mesh));
    }
}

// In the order of the curve that the chunks follow, so that the quarters in sight join into runs as the chunks do.
void JoinedChunks::AddQuarters(Chunk& chunk, Geometry& into, const Geometry& from) {
    const auto base = static_cast<uint32_t>(into.vertices.size());
    into.vertices.insert(into.vertices.end(), from.vertices.begin(), from.vertices.end());
    std::vector<int> quarterOf(from.indices.size() / 3);
    for (size_t triangle = 0; triangle < quarterOf.size(); ++triangle) {
        Vec3 middle(0);
        for (size_t corner = 0; corner < 3; ++corner) {
            middle += from.vertices[from.indices[3 * triangle + corner]].position / 3.0F;
        }
        // A triangle goes by its middle, so one that crosses the centre lines still lands in just
        // one quarter. The x side adds 1 and the z side adds 2: past the centre on both makes
        // quarter 3.
        quarterOf[triangle] = (middle.x < chunk.box.center.x ? 0 : 1) + (middle.z < chunk.box.center.z ? 0 : 2);
    }
    for (int quarter = 0; quarter < 4; ++quarter) {
        const auto first = static_cast<uint32_t>(into.indices.size());
        Bounds bounds;
        for (size_t triangle = 0; triangle < quarterOf.size(); ++triangle) {
            if (quarterOf[triangle] != quarter) continue;
            for (size_t corner = 0; corner < 3; ++corner) {
                const uint32_t index = from.indices[3 * triangle + corner];
                into.indices.push_back(base + index);
                // The box grows from whole triangles, so it also covers what sticks out over the
                // centre lines, and the boxes of two quarters may overlap.
                bounds.Add(from.vertices[index].position);
            }
        }
        chunk.quarters[quarter] = {bounds.box(), {first, static_cast<uint32_t>(into.indices.size()) - first}};
    }
}

void JoinedChunks::Draw(DrawList& list, const Material& material, float range,
                        const std::function<int(float)>& levelAt) {
    if (stretches.size() > kMostStretchesKept) stretches.clear();
    runs.clear();
    const auto finish = [&](const Run& run) {
        list.AddUnculled(StretchOf(run.level, run.stretch), material, glm::translate(Mat4(1), run.shift));
    };
    const View& view = list.view();
    const auto extend = [&](int level, Vec3 shift, Stretch stretch) {
        // An empty stretch must neither start a run nor stop others from crossing a gap.
        if (stretch.count == 0) return;
        const auto run = std::ranges::find_if(runs, [&](const Run& r) { return r.level == level && r.shift == shift; });
        // The chunk now drawn may lie in the gap ahead of another level's run. If chunks A and C
        // are at level 1 and B between them at level 2, a run from A to C would draw B at both
        // levels.
        for (Run& other : runs) {
            if (other.shift == shift && other.level != level) other.mayGoOnOverAGap = false;
        }
        if (run == runs.end()) return runs.push_back({shift, level, stretch});
        const uint32_t end = run->stretch.first + run->stretch.count;
        // Stretches that touch still join when gaps are barred, as their gap is 0.
        const uint32_t longestGap = run->mayGoOnOverAGap ? kLongestGapInIndices : 0;
        // The gap is counted afresh from this stretch, so what was drawn before it no longer
        // matters.
        run->mayGoOnOverAGap = true;
        // The first test keeps the unsigned difference from wrapping. A run of 300 indices from 0
        // takes in a stretch of 150 at 600, since the gap of 300 is within 384, and grows to 750;
        // from a stretch at 690 it would start anew.
        if (stretch.first >= end && stretch.first - end <= longestGap) {
            run->stretch.count = stretch.first + stretch.count - run->stretch.first;
            return;
        }
        finish(*run);
        run->stretch = stretch;
    };
    const auto sees = [&](const Box& box, Vec3 shift) {
        return RangeToBox(view.eye, box.center + shift, box.extent) <= range &&
               SeesBox(view, box.center + shift, box.extent);
    };
    for (const Chunk& chunk : chunks) {
        // Repeats are sought by the chunk's centre, so the range is widened by the box's
        // half-diagonal, or a chunk whose near edge is in range could be missed. The exact test
        // follows in `sees`.
        ForEachRepeat(chunk.box.center, view.eye, range + length(chunk.box.extent), [&](Vec3 shift) {
            if (!sees(chunk.box, shift)) return;
            const int level = levelAt(RangeToBox(view.eye, chunk.box.center + shift, chunk.box.extent));
            if (level != 0) return extend(level, shift, chunk.levels.at(level));
            for (const Quarter& quarter : chunk.quarters) {
                if (quarter.stretch.count > 0 && sees(quarter.box, shift)) extend(0, shift, quarter.stretch);
            }
        });
    }
    // A run is otherwise finished only when a later stretch cannot join it, so the last one for
    // each level and shift is still open here.
    for (const Run& run : runs) finish(run);
}

// Makes a mesh over part of a joined level the first time that part is asked for. The map holds
// pointers, so the reference returned stays good as others are added, until Draw empties the map.
const Mesh& JoinedChunks::StretchOf(int level, Stretch stretch) {
    std::unique_ptr<Mesh>& mesh = stretches[{level, stretch.first, stretch.count}];
    if (!mesh) mesh = std::make_unique<Mesh>(joined.at(level), stretch.first, stretch.count);
    return *mesh;
}

}  // namespace vantoria
