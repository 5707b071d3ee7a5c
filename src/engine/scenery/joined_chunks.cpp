#include "engine/scenery/joined_chunks.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/draw_list.h"
#include "engine/scenery/endless.h"

namespace vantoria {
namespace {

// The stretches drawn are kept for the frames that follow; past this many, they start again from none.
constexpr size_t kMostStretchesKept = 4096;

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
        Vec3 low = piece.front()->bounds().center;
        Vec3 high = low;
        for (const Vertex& vertex : piece.front()->geometry().vertices) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
        chunk.center = (low + high) / 2.0F;
        chunk.extent = (high - low) / 2.0F;
        for (size_t level = 0; level < levels.size(); ++level) {
            Geometry& into = levels[level];
            const Geometry& from = piece.at(level)->geometry();
            const auto first = static_cast<uint32_t>(into.indices.size());
            const auto base = static_cast<uint32_t>(into.vertices.size());
            into.vertices.insert(into.vertices.end(), from.vertices.begin(), from.vertices.end());
            for (const uint32_t index : from.indices) into.indices.push_back(base + index);
            chunk.levels.push_back({first, static_cast<uint32_t>(from.indices.size())});
        }
    }
    for (Geometry& level : levels) {
        auto mesh = std::make_shared<Mesh>(std::move(level));
        mesh->KeepVerticesOnGpuOnly();
        joined.push_back(std::move(mesh));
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
    for (const Chunk& chunk : chunks) {
        ForEachRepeat(chunk.center, view.eye, range + length(chunk.extent), [&](Vec3 shift) {
            const float rangeToChunk = RangeToBox(view.eye, chunk.center + shift, chunk.extent);
            if (rangeToChunk > range || !SeesBox(view, chunk.center + shift, chunk.extent)) return;
            const int level = levelAt(rangeToChunk);
            const Stretch stretch = chunk.levels.at(level);
            const auto run =
                std::ranges::find_if(runs, [&](const Run& r) { return r.level == level && r.shift == shift; });
            if (run == runs.end()) return runs.push_back({shift, level, stretch});
            if (run->stretch.first + run->stretch.count == stretch.first) {
                run->stretch.count += stretch.count;
                return;
            }
            finish(*run);
            run->stretch = stretch;
        });
    }
    for (const Run& run : runs) finish(run);
}

const Mesh& JoinedChunks::StretchOf(int level, Stretch stretch) {
    std::unique_ptr<Mesh>& mesh = stretches[{level, stretch.first, stretch.count}];
    if (!mesh) mesh = std::make_unique<Mesh>(joined.at(level), stretch.first, stretch.count);
    return *mesh;
}

}  // namespace vantoria
