#include "engine/scenery/sky.h"

#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/light.h"
#include "engine/scene/type.h"

namespace vantoria {
namespace {

constexpr float kFullCloudIntensity = 3;

// Lit from where the sun is seen, everything ahead would be a silhouette. So the key light stands aside from the sun's
// path, and only rises and sinks with it. The hills' shadows are baked for this bearing.
constexpr float kKeyLightBearing = 128;
constexpr Vec2 kKeyLightHeights{15, 50};
constexpr float kMoonLightHeight = 38;
// A low light grazes the ground, and needs more strength to colour it.
constexpr Vec2 kSunLightIntensities{2.15F, 1.4F};
// Cloud dims the sun so much that the land would lose its relief, and snow turn the colour of slate.
constexpr float kOvercastGain = 2.2F;

// Below this the last of the sunset has gone, and the glow in the haze is the moon's.
constexpr float kAfterglowEnds = -14;

// Storm clouds are slate blue against the paler haze under them.
constexpr Color kStormCast{1, 0.97F, 1.14F};

constexpr Vec2 kQuadCorners[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};

void AddQuad(Geometry& geometry, Vertex vertex) {
    const auto first = static_cast<uint32_t>(geometry.vertices.size());
    for (const Vec2& corner : kQuadCorners) {
        vertex.uv = corner;
        geometry.vertices.push_back(vertex);
    }
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) geometry.indices.push_back(first + corner);
}

Geometry BuildOctahedron() {
    return {{{kUp}, {-kUp}, {kRight}, {kForward}, {-kRight}, {-kForward}},
            {0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 2, 1, 3, 2, 1, 4, 3, 1, 5, 4, 1, 2, 5}};
}

// A star's alpha is its size. Two in five crowd into a milky band.
Geometry BuildStars() {
    constexpr int kCount = 2600;
    const Vec3 bandAxis = Normalized(Vec3(0.75F, 0.55F, -0.35F));
    Random dice(7);
    Geometry stars;
    for (int i = 0; i < kCount; ++i) {
        Vec3 direction = dice.OnUnitSphere();
        const bool inBand = i % 5 < 2;
        if (inBand) direction = Normalized(direction - bandAxis * dot(direction, bandAxis) * 0.84F);
        if (direction.y < 0) direction = -direction;
        const Vec3 color = Lerp(Vec3(0.7F, 0.82F, 1), Vec3(1, 0.92F, 0.8F), dice.Value());
        AddQuad(stars, {.position = direction, .color = {color, std::pow(dice.Value(), inBand ? 12.0F : 5.0F)}});
    }
    return stars;
}

float CoverOf(Drawable& clouds) {
    return clouds.material()->GetFloat("_Intens") / kFullCloudIntensity;
}

float OvercastOf(Drawable& clouds) {
    return glm::smoothstep(0.2F, 0.95F, CoverOf(clouds));
}

Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, 1};
}

}  // namespace

void Backdrop::Draw(DrawList& list) {
    if (!sharedMaterial()) return;
    if (!box) box = std::make_shared<Mesh>(BuildOctahedron());
    list.AddUnculled(*box, *sharedMaterial(), Mat4(1));
}

void SkyDisc::Describe(Type<SkyDisc>& type) {
    type.Inherit<Drawable>();
    type.Field("radius", &SkyDisc::radius);
}

Vec3 SkyDisc::direction() const {
    const Object* parent = object().parent();
    return Normalized((parent ? parent->rotation() : Quat{}) * object().localPosition());
}

void SkyDisc::Draw(DrawList& list) {
    constexpr float kTestRange = 1000;
    const Vec3 toward = direction();
    const float size = std::tan(radians(radius));
    if (!sharedMaterial() || toward.y < -size) return;
    if (!list.view().Sees({list.view().eye + toward * kTestRange, size * kTestRange})) return;
    if (!quad) {
        Geometry geometry;
        AddQuad(geometry, {});
        quad = std::make_shared<Mesh>(std::move(geometry));
    }
    list.AddUnculled(*quad, *sharedMaterial(), Compose(toward, LookRotation(toward), Vec3(size)));
}

void SkyDome::Describe(Type<SkyDome>& type) {
    type.Inherit<Drawable>();
    type.Field("sun", &SkyDome::sun);
    type.Field("moon", &SkyDome::moon);
    type.Field("sunGlow", &SkyDome::sunGlow);
    type.Field("clouds", &SkyDome::clouds);
    type.Field("sunLight", &SkyDome::sunLight);
    type.Field("moonLight", &SkyDome::moonLight);
    type.Field("starMaterial", &SkyDome::starMaterial);
    type.Field("zenithShade", &SkyDome::zenithShade);
    type.Field("glow", &SkyDome::glow);
    type.Field("cloudLit", &SkyDome::cloudLit);
    type.Field("cloudShade", &SkyDome::cloudShade);
    type.Field("rim", &SkyDome::rim);
    type.Field("groundFill", &SkyDome::groundFill);
    type.Check(&SkyDome::CheckAsset);
}

void SkyDome::CheckAsset(AssetCheck& check) const {
    check.Require(sun && moon && sunGlow && clouds && sunLight && moonLight, "a part of the sky is not set");
    check.Require(sharedMaterial() && starMaterial, "the sky needs both of its materials");
}

void SkyDome::OnLateUpdate() {
    const float sunHeight = degrees(std::asin(std::clamp(sun->direction().y, -1.0F, 1.0F)));
    ColorTheAir(sunHeight);
    AimKeyLights(sunHeight);
}

void SkyDome::ColorTheAir(float sunHeight) {
    const Color sky = material()->GetColor("_SkyColor");
    const Color tint = Times(clouds->material()->GetColor("_TintColor"), kStormCast);
    const float overcast = OvercastOf(*clouds);
    material()->SetFloat("cover", CoverOf(*clouds));

    RenderSettings& air = RenderSettings::Get();
    air.toSun = (sunHeight > kAfterglowEnds ? sun : moon)->direction();
    // Yellow glare on a grey haze would turn it green, so it is gone by the time the sky has closed.
    air.sunGlow = glow.Evaluate(sunHeight) * std::sqrt(sunGlow->material()->GetColor("_Color").r * (1 - overcast));
    air.midSky = Lerp(sky, tint * 0.86F, overcast * 0.8F);
    air.zenith = Lerp(Times(sky, zenithShade.Evaluate(sunHeight)), tint * 0.6F, overcast);
    air.cloudLit = Lerp(cloudLit.Evaluate(sunHeight), tint * 1.5F, overcast);
    air.cloudShade = Lerp(cloudShade.Evaluate(sunHeight), Times(tint, {0.44F, 0.47F, 0.56F}), overcast);
    air.rim = Lerp(rim.Evaluate(sunHeight), tint * 1.4F, overcast);
    air.ambientGround = Lerp(groundFill.Evaluate(sunHeight), air.ambientSky * 0.8F, overcast);
}

void SkyDome::AimKeyLights(float sunHeight) {
    const auto aim = [](Light& light, float height) {
        light.object().SetRotation(Euler(height, kKeyLightBearing + 180, 0));
    };
    const float day = InverseLerp(5, 40, sunHeight);
    aim(*sunLight, Lerp(kKeyLightHeights.x, kKeyLightHeights.y, day));
    aim(*moonLight, kMoonLightHeight);
    sunLight->intensity = Lerp(kSunLightIntensities.x, kSunLightIntensities.y, day) *
                          Lerp(1, kOvercastGain, std::pow(OvercastOf(*clouds), 2.0F));
}

void SkyDome::Draw(DrawList& list) {
    Backdrop::Draw(list);
    const Material& sky = *sharedMaterial();
    const float starlight = sky.GetFloat("_StarIntense") * (1 - sky.GetFloat("cover"));
    if (starlight <= 0) return;
    if (!stars) stars = std::make_shared<Mesh>(BuildStars());
    list.AddUnculled(*stars, *starMaterial, Mat4(1), kWhite.WithAlpha(starlight));
}

}  // namespace vantoria
