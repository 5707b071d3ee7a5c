#include "engine/scenery/terrain.h"

#include <charconv>
#include <future>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/physics/height_field.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/gltf.h"
#include "engine/render/renderer.h"
#include "engine/scene/type.h"
#include "engine/scenery/endless.h"
#include "engine/scenery/height_map.h"
#include "engine/scenery/joined_chunks.h"

namespace vantoria {
namespace {

// By this range land.glsl has sunk the details into the ground.
constexpr float kDetailRange = 2000;
// And by this one the haze has left too little of the land to be worth a draw call.
constexpr float kLandRange = kSightRange - 500;
// Beyond this range a chunk is drawn from its coarser copy, whose facets are then no larger on the screen than the near
// land's are closer in, under a haze that has begun to thicken.
constexpr float kFarRange = 3000;
// And beyond this one from a copy coarser still, whose facets are twice as wide and whose rim is the very same.
constexpr float kFartherRange = 4500;
// The endings of the coarser copies' names, finest first.
constexpr std::array<std::string_view, 2> kCoarserEndings{"_far", "_farther"};

std::filesystem::path Locate(const std::string& path) {
    const auto file = Assets::Get().Locate(path);
    if (!file) throw Error("there is no asset {}", path);
    return *file;
}

std::vector<Vec3> ReadTriangles(const std::string& path) {
    std::vector<Vec3> corners;
    for (const ModelNode::Part& part : ReadModel(Locate(path)).parts) {
        const Geometry& geometry = part.mesh->geometry();
        for (const uint32_t index : geometry.indices) corners.push_back(geometry.vertices[index].position);
    }
    return corners;
}

// A key that orders chunks along a curve through the grid, by the "_<x>_<z>" that ends their names: those in any
// aligned square of 2 by 2, 4 by 4 and so on follow each other, so that the neighbours in sight join into few runs
// whichever way the camera looks.
uint32_t CurveKey(std::string_view name) {
    const size_t zMark = name.rfind('_');
    const size_t xMark =
        zMark == std::string_view::npos || zMark == 0 ? std::string_view::npos : name.rfind('_', zMark - 1);
    if (xMark == std::string_view::npos) return 0;
    uint32_t x = 0;
    uint32_t z = 0;
    std::from_chars(name.data() + xMark + 1, name.data() + zMark, x);
    std::from_chars(name.data() + zMark + 1, name.data() + name.size(), z);
    uint32_t key = 0;
    for (uint32_t bit = 0; bit < 16; ++bit) key |= ((x >> bit & 1) << (2 * bit)) | ((z >> bit & 1) << (2 * bit + 1));
    return key;
}

// Rings that widen outwards: one huge triangle would make the waves swim.
Geometry BuildSheet() {
    constexpr uint32_t kSides = 16;
    Geometry sheet;
    for (const float radius : {0.0F, 400.0F, 1500.0F, kSightRange * 1.1F}) {
        const auto ring = static_cast<uint32_t>(sheet.vertices.size());
        for (uint32_t side = 0; side < kSides; ++side) {
            sheet.vertices.push_back({Euler(0, 360.0F / kSides * static_cast<float>(side), 0) * kForward * radius});
            if (ring == 0) continue;
            const uint32_t here = ring + side;
            const uint32_t next = ring + (side + 1) % kSides;
            sheet.indices.insert(sheet.indices.end(), {here - kSides, here, next, here - kSides, next, next - kSides});
        }
    }
    return sheet;
}

}  // namespace

void Terrain::Describe(Type<Terrain>& type) {
    type.Inherit<Drawable>();
    type.Field("files", &Terrain::files);
    type.Field("detailMaterial", &Terrain::detailMaterial);
    type.Field("landmarks", &Terrain::landmarks);
    type.Check(&Terrain::CheckAsset);
}

void Terrain::CheckAsset(AssetCheck& check) const {
    for (const char* ending : {".glb", "_solid.glb", "_heights.png"}) {
        check.Require(Assets::Get().Exists(files + ending), "there is no asset {}{}", files, ending);
    }
    check.Require(sharedMaterial() && detailMaterial, "the land needs both of its materials");
    if (const auto problem = CheckBakedHeights(files)) check.Fail("{}", *problem);
}

// No one needs the heights before the first physics step, so the ground waits for them only then.
void Terrain::OnCreate() {
    ins = this;
    reading = ReadHeights(files);
    if (auto* ground = object().Get<TerrainCollider>()) ground->SetField(reading);
    if (landmarks) landmarks->SetTriangles(ReadTriangles(files + "_solid.glb"));
}

void Terrain::OnStep() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !landmarks) return;
    const Vec3 shift = ShiftToward(Vec3(0), camera->object().position());
    if (landmarks->object().localPosition() != shift) landmarks->object().SetLocalPosition(shift);
}

bool Terrain::hasHeights() const {
    return field_ || !reading.valid() || reading.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

const std::shared_ptr<const HeightField>& Terrain::field() const {
    if (!reading.valid()) reading = ReadHeights(files);
    if (!field_) field_ = reading.get();
    return field_;
}

float Terrain::HeightAt(float x, float z) const {
    return std::max(field()->HeightAt(x, z), 0.0F);
}

bool Terrain::Hides(Vec3 from, Vec3 direction) const {
    constexpr float kStride = 60;
    if (!hasHeights()) return false;
    for (float range = kStride; range < kSightRange; range += kStride) {
        const Vec3 point = from + direction * range;
        if (point.y < HeightAt(point.x, point.z)) return true;
    }
    return false;
}

// The meshes wait for the first drawn frame, so that a battle without a display never reads them. Behind a loading
// screen the file is read a share a frame, as the frame's time allows.
bool Terrain::LoadChunks() {
    if (landChunks) return true;
    if (!loading) loading = std::make_shared<ModelLoading>(Locate(files + ".glb"));
    while (Renderer::Get().HasTimeForNewWork(!loading->isReadingNodes())) {
        if (!loading->Step()) continue;
        MakeChunks(loading->Take());
        loading.reset();
        return true;
    }
    return false;
}

void Terrain::MakeChunks(const ModelNode& model) {
    // Each chunk's meshes by its name, the finest first.
    std::vector<std::pair<std::string, std::vector<std::shared_ptr<Mesh>>>> land, detail;
    const auto levelOf = [](std::string_view name) {
        const auto ending =
            std::ranges::find_if(kCoarserEndings, [&](std::string_view each) { return name.ends_with(each); });
        return ending == kCoarserEndings.end() ? 0 : static_cast<int>(ending - kCoarserEndings.begin()) + 1;
    };
    for (const ModelNode& node : model.children) {
        if (node.parts.empty()) continue;
        const std::shared_ptr<Mesh>& mesh = node.parts.front().mesh;
        const int level = levelOf(node.name);
        if (level > 0) {
            const std::string_view near =
                std::string_view(node.name).substr(0, node.name.size() - kCoarserEndings[level - 1].size());
            const auto chunk = std::ranges::find_if(land, [&](const auto& each) { return each.first == near; });
            if (chunk == land.end()) continue;
            chunk->second.resize(std::max<size_t>(chunk->second.size(), level + 1));
            chunk->second[level] = mesh;
        } else {
            (node.name.starts_with("detail") ? detail : land).push_back({node.name, {mesh}});
        }
    }
    // A chunk that lacks a coarser copy is drawn from the next finer one.
    for (auto& [name, levels] : land) {
        levels.resize(kCoarserEndings.size() + 1);
        for (size_t level = 1; level < levels.size(); ++level) {
            if (!levels[level]) levels[level] = levels[level - 1];
        }
    }
    const auto meshesOf = [](auto named) {
        std::ranges::stable_sort(named, {}, [](const auto& each) { return CurveKey(each.first); });
        std::vector<std::vector<std::shared_ptr<Mesh>>> meshes;
        meshes.reserve(named.size());
        for (const auto& [name, levels] : named) meshes.push_back(levels);
        return meshes;
    };
    landChunks = std::make_shared<JoinedChunks>(meshesOf(land));
    detailChunks = std::make_shared<JoinedChunks>(meshesOf(detail));
}

void Terrain::Draw(DrawList& list) {
    if (!LoadChunks()) return;
    landChunks->Draw(list, *sharedMaterial(), kLandRange, [](float range) {
        if (range > kFartherRange) return 2;
        return range > kFarRange ? 1 : 0;
    });
    detailChunks->Draw(list, *detailMaterial, kDetailRange, [](float) { return 0; });
}

void Sea::Draw(DrawList& list) {
    if (!sharedMaterial()) return;
    if (!sheet) sheet = std::make_shared<Mesh>(BuildSheet());
    const Vec3 underEye(list.view().eye.x, object().position().y, list.view().eye.z);
    list.AddUnculled(*sheet, *sharedMaterial(), glm::translate(Mat4(1), underEye));
}

}  // namespace vantoria
