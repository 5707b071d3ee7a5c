/*
 * Draws small scenes off a real renderer and judges them by the captured pixels, by the renderer's
 * counts, or by the draw list's entries. Most tests place a camera with a plain blue background,
 * add models, and call Capture() or Draw(); the counts they read next describe that latest frame.
 * The remaining tests cover what feeds the drawing: materials, shaders and the reading of model
 * files, damaged ones included.
 */
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/templates.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/gltf.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/type.h"
#include "support/test_engine.h"

namespace vantoria {
namespace {

class Drawing : public testing::Test {
protected:
    Camera& AddCamera(std::string_view node = R"({"Camera": {"backgroundColor": "#0000ff"}})") {
        return *engine.Spawn(node).Get<Camera>();
    }
    Object& Place(std::string_view templatePath, Vec3 position, Quat rotation = {}) {
        return Templates::Get().Load(templatePath).Instantiate({position, rotation});
    }
    // What the picture shows at a point of the screen.
    static Color Shown(const Bitmap& picture, Vec2 point) {
        // Screen points count up from the bottom and picture rows down from the top: in a picture
        // 360 high, y = 5 is row 354. The point must lie on the screen.
        return picture.At(static_cast<int>(point.x), picture.height - 1 - static_cast<int>(point.y));
    }
    static int PixelsOtherThan(const Bitmap& picture, Color background) {
        int count = 0;
        for (int y = 0; y < picture.height; ++y) {
            // The threshold lets slight differences from the background pass, so only pixels of a
            // clearly different colour count.
            for (int x = 0; x < picture.width; ++x) count += distance(picture.At(x, y).rgb(), background.rgb()) > 0.3F;
        }
        return count;
    }

    static constexpr Color kBlue{0, 0, 1, 1};
    TestEngine engine{[](EngineOptions& options) { options.size = {640, 360}; }};
};

TEST_F(Drawing, AMarkPlacedByProjectionLandsOnWhatIsDrawnAtAnyRenderScale) {
    Camera& camera = AddCamera(R"({"position": [5, 40, -3], "rotation": [10, 30, 25],
        "Camera": {"backgroundColor": "#0000ff", "viewport": [0.2, 0, 0.8, 0.9], "fieldOfView": 60}})");
    // Given in the camera's own space: right of the middle, above it and 80 ahead, which is the
    // depth WorldToScreen must return as z. The camera's tilt and roll make sure that its whole
    // pose is taken into account.
    const Vec3 spot = camera.object().TransformPoint({30, 15, 80});
    Place("models/mine.glb", spot);

    const Vec3 point = camera.WorldToScreen(spot);
    EXPECT_NEAR(point.z, 80, 0.01F);
    EXPECT_GT(point.x, camera.pixelRect().center().x);
    EXPECT_GT(point.y, camera.pixelRect().center().y);
    EXPECT_LT(camera.WorldToScreen(camera.object().TransformPoint({0, 0, -5})).z, 0);

    for (float scale : {1.0F, 0.5F}) {
        // The same screen points are looked up at both scales, so drawing at half resolution must
        // not shift the picture.
        Screen::Get().qualityScale = scale;
        const Bitmap picture = Engine::Get().Capture();
        EXPECT_NE(Shown(picture, point), kBlue) << scale;
        EXPECT_EQ(Shown(picture, Vec2(point) + 40.0F), kBlue) << scale;
        // The viewport starts at 0.2 * 640 = 128 pixels from the left, so x = 20 is outside it.
        EXPECT_EQ(Shown(picture, {20, 100}), kBlack) << "outside the viewport at " << scale;
    }
}

TEST_F(Drawing, TheCameraOfHighestDepthIsSeen) {
    Camera& blue = AddCamera();
    Camera& red = AddCamera(R"({"Camera": {"backgroundColor": "#ff0000", "depth": -1}})");
    EXPECT_EQ(Shown(Engine::Get().Capture(), {5, 5}), kBlue);

    // Below the red camera's -1, so the red one takes over the whole picture.
    blue.depth = -3;
    EXPECT_EQ(PixelsOtherThan(Engine::Get().Capture(), red.backgroundColor), 0);
}

TEST_F(Drawing, CopiesShareACallAndWhatCannotBeSeenCostsNone) {
    AddCamera();
    for (int i = 0; i < 20; ++i) Place("models/mine.glb", {i * 3 - 30, 0, 200});
    // The bomb is behind the camera, the missile too far off and the rocket switched off, so none
    // of them may add a call.
    Place("models/bomb.glb", {0, 0, -50});
    Place("models/missile.glb", {0, 0, 20000});
    Place("models/rocket.glb", {0, 0, 50}).SetActive(false);
    for (const char* effect : {"Fx/Bursts/ExplosionPlane", "Fx/Fire", "Fx/PickupGlow"}) Place(effect, {0, 0, 300});
    engine.RunSeconds(0.3F);

    Engine::Get().Draw();
    // One call for the twenty mines and one that the particles of all three effects share.
    EXPECT_EQ(Renderer::Get().counts().drawCalls, 2);
}

TEST_F(Drawing, APlaneAndABulletCanBeSeenAThousandUnitsAway) {
    Screen::Get().Resize({1280, 720});
    AddCamera();
    for (const char* node : {R"({"use": "models/kite.glb", "position": [0, 0, 1000], "DistanceScale": {}})",
                             R"({"use": "Fx/TracerEnemy", "position": [0, 0, 1000]})"}) {
        Object& object = engine.Spawn(node);
        EXPECT_GT(PixelsOtherThan(Engine::Get().Capture(), kBlue), 25) << node;
        // Switched off so that the next one's pixels are counted alone.
        object.SetActive(false);
    }
}

// Draws every triangle, however far away it is.
struct WholeMeshRenderer : MeshRenderer {
    // Uses the same mesh, material and pose as an ordinary renderer, so that the level of detail
    // is the one thing that differs between the two pictures.
    void Draw(DrawList& list) override { list.AddUnculled(*mesh, *sharedMaterial(), object().drawnMatrix()); }
};

// The farther, the fewer triangles, down to a speck of a few pixels, and the outline stays: a thin ring too.
TEST_F(Drawing, AFarModelKeepsItsOutlineWithFewerTriangles) {
    AddCamera();
    for (const auto& [path, thinsOut] : {std::pair{"models/mantis.glb#body", true}, {"models/ring.glb", false}}) {
        const auto mesh = Mesh::Load(path);
        auto& shown = Object::Create("model").Add<MeshRenderer>();
        shown.mesh = mesh;
        shown.SetMaterial(Material::Load("vehicle"));
        // Both renderers sit on one object and take turns below; with both on, the full mesh would
        // cover up gaps in the coarse one.
        auto& whole = shown.object().Add<WholeMeshRenderer>();
        whole.mesh = mesh;
        whole.SetMaterial(Material::Load("vehicle"));
        int nearer = mesh->triangleCount();
        for (const float radii : {20.0F, 40.0F, 80.0F}) {
            // Measured in the model's own radii, so that a large and a small model look equally
            // big on the screen.
            const float range = radii * mesh->bounds().radius;
            shown.object().SetPose({{0, 0, range}, Euler(40, 130, 0)});
            shown.SetEnabled(true);
            whole.SetEnabled(false);
            const int coarseArea = PixelsOtherThan(Engine::Get().Capture(), kBlue);
            // Must be read before the next Capture(), which replaces the counts with those of the
            // whole mesh.
            const int triangles = Renderer::Get().counts().triangles;
            EXPECT_LE(triangles, nearer) << path << " at " << range;
            if (thinsOut) {
                // Each doubling of the distance has to shed at least 30 per cent of the triangles;
                // the ring just mustn't gain any.
                EXPECT_LT(triangles, nearer * 0.7F) << path << " at " << range;
            }
            nearer = triangles;

            shown.SetEnabled(false);
            whole.SetEnabled(true);
            const int wholeArea = PixelsOtherThan(Engine::Get().Capture(), kBlue);
            EXPECT_GT(wholeArea, 0) << path << " at " << range;
            // The 2 pixels on top matter for specks: at 10 pixels, 15 per cent alone would allow
            // an error of only 1.5.
            EXPECT_NEAR(coarseArea, wholeArea, wholeArea * 0.15F + 2) << path << " at " << range;
        }
        shown.object().SetActive(false);
    }
}

TEST_F(Drawing, APlaneShadesTheDeckBelowIt) {
    const Camera& camera = AddCamera(R"({"position": [0, 8, -30], "rotation": [15, 0, 0], "Camera": {}})");
    // With the light straight overhead, the shadow of the plane at (0, 5, 0) falls on the origin,
    // the point looked at below.
    RenderSettings::Get().toLight = kUp;
    auto& deck = Object::Create("deck").Add<MeshRenderer>();
    // The order of the corners makes the triangle face up, towards the light and the camera.
    deck.mesh = std::make_shared<Mesh>(Geometry{{{{-20, 0, -20}}, {{0, 0, 30}}, {{20, 0, -20}}}});
    deck.SetMaterial(Material::Load("vehicle"));
    Place("models/tern.glb", {0, 5, 0});
    const Vec2 below = camera.WorldToScreen({});
    const float lit = Shown(Engine::Get().Capture(), below).r;
    EXPECT_EQ(Renderer::Get().counts().shadowCalls, 0);

    // Without a shadow area no shadows are drawn, which gave the lit value to compare with.
    deck.object().Add<ShadowArea>();
    EXPECT_LT(Shown(Engine::Get().Capture(), below).r, lit * 0.7F);
    EXPECT_GT(Renderer::Get().counts().shadowCalls, 0);
    EXPECT_LT(Renderer::Get().counts().shadowCalls, Renderer::Get().counts().drawCalls);
}

TEST_F(Drawing, APartOutOfSightOnlyCastsItsShadow) {
    const View view(Mat4(1), glm::perspective(radians(60.0F), 16.0F / 9, 1.0F, 1000.0F), 720);  // Along z.
    DrawList list;
    // The shadow sphere reaches from z = -6 to 14, while the view begins at z = 1. The wing at -4
    // is thus behind the camera but inside the sphere, the one at 100 is seen but outside it, and
    // the one at -40 is in neither and is dropped.
    list.Begin(view, {.center = {0, 0, 4}, .radius = 10}, Vec3(1));
    const auto material = Material::Load("vehicle");
    const Mesh wing(Geometry{{{{-3, 0, 0}}, {{0, 0, 3}}, {{3, 0, 0}}}});
    const struct {
        float z;
        bool isListed, casts, shows;
    } cases[] = {{10, true, true, true}, {-4, true, true, false}, {-40, false, false, false}, {100, true, false, true}};
    for (const auto& c : cases) list.Add(wing, *material, glm::translate(Mat4(1), Vec3(0, 0, c.z)));
    const auto& sorted = list.Sorted();
    for (const auto& c : cases) {
        // Looked up by position, as sorting needn't keep the order in which they were added.
        const auto entry =
            std::ranges::find_if(sorted, [&](const DrawList::Entry* each) { return each->matrix[3].z == c.z; });
        ASSERT_EQ(entry != sorted.end(), c.isListed) << c.z;
        // There is no entry to look into when the wing was left out.
        if (!c.isListed) continue;
        EXPECT_EQ((*entry)->shadowed, c.casts) << c.z;
        EXPECT_EQ((*entry)->shows, c.shows) << c.z;
    }
}

TEST_F(Drawing, SmokeOutlastsThePlaneThatLeftIt) {
    AddCamera();
    Object& smoke = Place("Fx/DamageSmoke", {0, 0, 100});
    // This frame fixes where the smoke starts, so that the move after it leaves a trail.
    engine.RunFrames(1);
    smoke.SetPosition({30, 0, 100});
    engine.RunFrames(1);
    smoke.SetActive(false);
    // Drawn at 0.6, 1.2 and 1.8 seconds after the object was switched off: its smoke is still
    // there twice, then gone.
    for (int calls : {1, 1, 0}) {
        engine.RunSeconds(0.6F);
        Engine::Get().Draw();
        EXPECT_EQ(Renderer::Get().counts().drawCalls, calls);
    }
}

TEST_F(Drawing, ChangingOneObjectsMaterialLeavesItsKinAlone) {
    auto& hit = *Place("Fx/Shield", {}).Get<MeshRenderer>();
    auto& spared = *Place("Fx/Shield", {}).Get<MeshRenderer>();
    // Calling material() gives this renderer a material of its own, which its sharedMaterial()
    // returns from then on; the other shield keeps the common one.
    hit.material()->SetFloat("_Intensity", 2.5F);
    EXPECT_EQ(hit.sharedMaterial()->GetFloat("_Intensity"), 2.5F);
    EXPECT_EQ(spared.sharedMaterial()->GetFloat("_Intensity"), 0);
}

TEST_F(Drawing, EveryMaterialsShaderCompiles) {
    Engine::Get().Draw();
    for (const std::string& path : Assets::Get().List("materials", ".json")) {
        const auto material = Material::FromJson(Assets::Get().ReadJson(path));
        EXPECT_NO_THROW(material->Apply(material->shadows)) << path;
    }
    // Shows that a shader that fails to compile does throw from Apply, without which the loop
    // above would prove nothing.
    engine.AddAsset("shaders/broken.glsl", "#include \"common.glsl\"\nvoid main() { nonsense; }");
    EXPECT_THROW(Material::FromJson(Json::Parse(R"({"shader": "broken"})"))->Apply(false), Error);
}

TEST_F(Drawing, AModelComesInFacingForwardAndRightSideOut) {
    const Object& plane = Templates::Get().Load("models/pipit.glb");
    EXPECT_GT(plane.Find("trailR")->localPosition().x, 0);
    // The propeller's own up axis must point along +z, which is forward.
    EXPECT_GT((plane.Find("propeller1")->localRotation() * kUp).z, 0.99F);

    const Geometry& ball = Mesh::Load("models/shield.glb")->geometry();
    auto corner = [&](int i) { return ball.vertices[ball.indices[i]].position; };
    // The ball surrounds its origin, so a corner's position also points outwards, and the
    // triangle's normal by its winding has to agree with it.
    EXPECT_GT(dot(cross(corner(1) - corner(0), corner(2) - corner(0)), corner(0)), 0);
}

TEST_F(Drawing, AModelReadAShareAStepEndsAsTheWholeOne) {
    const std::filesystem::path file = *Assets::Get().Locate("terrain/isles.glb");
    const ModelNode whole = ReadModel(file);
    ModelLoading loading(file);
    // Starts at 1 because the call that returns true isn't counted by the loop: if the third call
    // finishes, the body has run twice and steps is 3.
    int steps = 1;
    while (!loading.Step()) ++steps;
    const ModelNode read = loading.Take();

    // Makes sure that the reading really was split up and not done in one go.
    EXPECT_GT(steps, 10);
    // The sizes are asserted, not just expected, because the loops index both models side by side.
    ASSERT_EQ(read.children.size(), whole.children.size());
    for (size_t i = 0; i < whole.children.size(); ++i) {
        const ModelNode& chunk = read.children[i];
        EXPECT_EQ(chunk.name, whole.children[i].name);
        ASSERT_EQ(chunk.parts.size(), whole.children[i].parts.size()) << chunk.name;
        for (size_t part = 0; part < chunk.parts.size(); ++part) {
            const Geometry& geometry = chunk.parts[part].mesh->geometry();
            const Geometry& expected = whole.children[i].parts[part].mesh->geometry();
            EXPECT_EQ(geometry.indices, expected.indices) << chunk.name;
            ASSERT_EQ(geometry.vertices.size(), expected.vertices.size()) << chunk.name;
            EXPECT_EQ(geometry.vertices.back().position, expected.vertices.back().position) << chunk.name;
        }
    }
}

TEST_F(Drawing, ADamagedModelIsAnErrorNotACrash) {
    const std::string whole = Assets::Get().Read("models/mine.glb");
    std::string overlong = whole;
    // The text searched for is 8 characters long, so this is the first digit of the count.
    const size_t count = overlong.find("\"count\":") + 8;
    // One character replaces another, so the file's length and the lengths stored in it still
    // agree, and only the count is too big: 240 would become 940. This relies on the first digit
    // not being a 9 already.
    overlong.replace(count, 1, "9");
    for (const std::string& bytes : {std::string(), whole.substr(0, whole.size() / 2), overlong}) {
        engine.AddAsset("models/damaged.glb", bytes);
        EXPECT_THROW(ReadModel(*Assets::Get().Locate("models/damaged.glb")), Error);
    }
}

}  // namespace
}  // namespace vantoria
