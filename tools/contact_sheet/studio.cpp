/*
 * Takes each picture in a scene of its own that is built, photographed and destroyed. Every shot
 * begins with NewSet, which makes a root object with a camera under it, and places its subjects
 * under the same root. It ends in ShootAndStrike, which draws, captures and removes the root with
 * all that hangs from it. The camera pointer belongs to the current set, so it may be used only
 * between those two calls.
 */
#include "contact_sheet/studio.h"

#include "battle/atmosphere/atmosphere.h"
#include "engine/assets/templates.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

namespace vantoria {
namespace {

constexpr float kFrame = 1.0F / 60;
constexpr Vec3 kChaseOffset{0, 8, -24};

Object& Place(std::string_view name, Object& set) {
    return Templates::Get().Load(name).Instantiate(&set);
}

// Close around all of a model's vertices.
Sphere BoundsOf(const Object& model) {
    std::vector<Vec3> points;
    for (const MeshRenderer* part : model.GetAllInChildren<MeshRenderer>()) {
        if (!part->mesh) continue;
        for (const Vertex& vertex : part->mesh->geometry().vertices) {
            points.push_back(part->object().TransformPoint(vertex.position));
        }
    }
    // The corners start inside out, so the first point replaces both.
    Vec3 low(1e6F), high(-1e6F);
    for (const Vec3& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    Sphere bounds{.center = (low + high) / 2.0F};
    // Measured to the farthest vertex and not to the box's corner. Points at 1 and -1 on the x and
    // y axes give a radius of 1, where the corner would give 1.41.
    for (const Vec3& point : points) bounds.radius = std::max(bounds.radius, distance(point, bounds.center));
    return bounds;
}

void Orbit(Camera& camera, Vec3 target, float bearing, float elevation, float range) {
    camera.object().SetPosition(target + Euler(-elevation, bearing, 0) * kForward * range);
    camera.object().LookAt(target);
}

}  // namespace

Object& Studio::NewSet(float fieldOfView) {
    Object& set = Object::Create("set");
    camera = &Object::Create("camera", &set).Add<Camera>();
    camera->fieldOfView = fieldOfView;
    return set;
}

Bitmap Studio::ShootAndStrike(Object& set) {
    engine.RunFrame(kFrame);
    engine.Draw();
    // Copied before the capture, so they are the counts of the draw above.
    counts_ = Renderer::Get().counts();
    Bitmap picture = Renderer::Get().Capture(*camera, size);
    set.Destroy();
    // Lets a frame pass with the set struck before another can be built.
    engine.RunFrame(kFrame);
    return picture;
}

Bitmap Studio::ShootModel(const std::string& model) {
    constexpr float kShownRadius = 9;
    Object& set = NewSet(20);
    Place("Lobby/Deck", set).Find("deck")->SetActive(false);
    Object& subject = Place(model, set);
    // Measured while the model still has its own size, since the scale is derived from it.
    const Sphere bounds = BoundsOf(subject);
    const float scale = kShownRadius / bounds.radius;
    subject.SetLocalScale(Vec3(scale));
    // Brings the scaled centre to the origin, where the camera looks. With radius 3 and centre (0,
    // 2, 0) the scale is 3 and the model moves to (0, -6, 0).
    subject.SetPosition(-bounds.center * scale);
    Orbit(*camera, Vec3(0), 48, 22, kShownRadius * 5.7F);
    return ShootAndStrike(set);
}

Bitmap Studio::ShootOnDeck(const std::string& model) {
    Object& set = NewSet(40);
    Place("Lobby/Deck", set);
    Place(model, set);
    Orbit(*camera, {0, -0.6F, 0}, 40, 19, 18.5F);
    return ShootAndStrike(set);
}

Bitmap Studio::ShootBackground(const std::string& background, const Weather& weather, Pose plane) {
    constexpr int kSettlingFrames = 5;
    Object& set = NewSet(55);
    // The offset turns with the plane's heading and pitch, but the roll of 18 degrees is given to
    // the model alone, so the horizon does not tilt with it.
    camera->object().SetPose({plane.position + plane.rotation * kChaseOffset, plane.rotation * Euler(3, 0, 0)});
    Place(background, set);
    Place("Battle/Atmosphere", set);
    Atmosphere::ins->Set(weather.hour, weather.cloud, weather.fog, weather.rain, weather.snow, weather.lightning);

    Object& subject = Place("models/kestrel.glb", set);
    subject.SetPose({plane.position, plane.rotation * Euler(0, 0, 18)});
    subject.Find("gear")->SetActive(false);
    subject.Add<ShadowArea>();

    for (int frame = 0; frame < kSettlingFrames; ++frame) engine.RunFrame(kFrame);
    // Set up after the settling frames, so that only the one frame in ShootAndStrike passes before
    // the capture.
    if (weather.lightning > 0) {
        // A bolt ahead, without the flash that would wash the picture out.
        Atmosphere::ins->lightningTr->SetRotation(LookRotation(-plane.forward()) * Euler(60, -18, 0));
        Atmosphere::ins->lightningTr->SetActive(true);
        Atmosphere::ins->lightningLight->SetEnabled(false);
    }
    return ShootAndStrike(set);
}

}  // namespace vantoria
