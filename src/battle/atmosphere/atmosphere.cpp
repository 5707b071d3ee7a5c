/*
 * Turns the hour and the weather values into render settings, material colours, lights and
 * particle counts. Set stores the values and SetTime pushes them out in four steps, so a changed
 * hour, cloud or fog shows only after the next call. From OnStart the RunWeather routine hangs the
 * rain and snow on the camera, then strikes lightning for as long as that value is above zero. The
 * sky step keeps its results in fogColor_ and cloudTint_; flashes brighten the air from these two
 * and then return to them.
 */
#include "battle/atmosphere/atmosphere.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/type.h"
#include "engine/scenery/weather.h"

namespace vantoria {
namespace {

constexpr float kHoursInDay = 24;
constexpr float kSunrise = 6;
constexpr float kSunset = 18;
constexpr float kSunPathBearing = 20;
constexpr float kThinnestFog = 0.00015F;
constexpr float kThickestFog = 0.00045F;
constexpr float kMostRaindrops = 500;
constexpr float kMostSnowflakes = 200;
constexpr Vec3 kParticlesOnCamera{0, 2, 2};
constexpr Color kSunGlow{1, 0.75F, 0.4F, 1};
constexpr float kFlashGain = 1.5F;

float GreyOf(Color color) {
    return (color.r + color.g + color.b) / 3;
}

// A share of 0 leaves the colour alone and 1 makes it fully grey. For example (0.9, 0.6, 0.3) has
// a grey of 0.6, so a share of 0.5 gives (0.75, 0.6, 0.45).
Color Greyed(Color color, float share) {
    const float grey = GreyOf(color);
    return Lerp(color, Color{grey, grey, grey, 1}, share);
}

}  // namespace

void Atmosphere::Describe(Type<Atmosphere>& type) {
    type.Field("time24", &Atmosphere::time24);
    type.Field("cloud", &Atmosphere::cloud);
    type.Field("fog", &Atmosphere::fog);
    type.Field("rain", &Atmosphere::rain);
    type.Field("snow", &Atmosphere::snow);
    type.Field("lightning", &Atmosphere::lightning);
    type.Field("skyColor", &Atmosphere::skyColor);
    type.Field("fogColor", &Atmosphere::fogColor);
    type.Field("ambColor", &Atmosphere::ambColor);
    type.Field("dLightColor", &Atmosphere::dLightColor);
    type.Field("aSource", &Atmosphere::aSource);
    type.Field("thunderAcs", &Atmosphere::thunderAcs);
    type.Field("skyRen", &Atmosphere::skyRen);
    type.Field("cloudPlaneRen", &Atmosphere::cloudPlaneRen);
    type.Field("sunAndMoonRoot", &Atmosphere::sunAndMoonRoot);
    type.Field("sunLihgt", &Atmosphere::sunLihgt);
    type.Field("moonLight", &Atmosphere::moonLight);
    type.Field("lightningLight", &Atmosphere::lightningLight);
    type.Field("lightningTr", &Atmosphere::lightningTr);
    type.Field("sunFlare", &Atmosphere::sunFlare);
    type.Field("sunRen", &Atmosphere::sunRen);
    type.Field("sunGlowRen", &Atmosphere::sunGlowRen);
    type.Field("rainPtcTr", &Atmosphere::rainPtcTr);
    type.Field("snowPtcTr", &Atmosphere::snowPtcTr);
    type.Field("rainPtc", &Atmosphere::rainPtc);
    type.Field("snowPtc", &Atmosphere::snowPtc);
    type.Check(&Atmosphere::CheckAsset);
}

// The methods below use these parts without testing them for null, so a part that is left empty
// has to be reported here.
void Atmosphere::CheckAsset(AssetCheck& check) const {
    check.Require(skyRen && cloudPlaneRen && sunAndMoonRoot && sunRen && sunGlowRen && sunFlare,
                  "the sky is not whole");
    check.Require(sunLihgt && moonLight, "the sun or the moon has no light");
    // Each strike picks a clip from thunderAcs without looking at its size, hence the demand for
    // at least one.
    check.Require(lightningLight && lightningTr && aSource && !thunderAcs.empty(), "the lightning is not whole");
    check.Require(rainPtcTr && snowPtcTr && rainPtc && snowPtc, "the rain or the snow is missing");
}

// A stage may start before the atmosphere does, and has to find it.
void Atmosphere::OnCreate() {
    ins = this;
    SetTime();
}

void Atmosphere::OnStart() {
    Run(RunWeather());
}

void Atmosphere::OnUpdate() {
    // Only the position follows the camera. The turn belongs to ApplySun, so the sun keeps its
    // bearing while the camera looks around.
    if (camTr) sunAndMoonRoot->SetPosition(camTr->position());
}

void Atmosphere::Set(float t, float newCloud, float newFog, float newRain, float newSnow, float lighning) {
    cloud = newCloud;
    fog = newFog;
    rain = newRain;
    snow = newSnow;
    lightning = lighning;
    Set(t);
}

void Atmosphere::Set(float t) {
    time24 = t;
    SetTime();
}

void Atmosphere::setRain(bool set) {
    rainPtcTr->SetActive(set);
}

void Atmosphere::SetTime() {
    ApplySkyAndFog();
    ApplyLight();
    ApplySun();
    ApplyRainAndSnow();
}

void Atmosphere::ApplySkyAndFog() {
    const Color sky = skyColor.Evaluate(time24);
    const Color haze = fogColor.Evaluate(time24);
    // Full cloud leaves the haze half greyed and at half its brightness.
    fogColor_ = Lerp(haze, Greyed(haze, 0.5F) * 0.5F, cloud);
    cloudTint_ = fogColor_;
    // Reads the two colours stored just above, so it has to come after them.
    ShowAir(1);
    RenderSettings::Get().fogDensity = Lerp(kThinnestFog, kThickestFog, fog);
    if (const Ref<Camera> camera = Camera::Main()) camera->backgroundColor = fogColor_;

    skyRen->material()->SetColor("_SkyColor", Lerp(sky, Greyed(sky, 0.85F) * 0.9F, cloud));
    skyRen->material()->SetColor("_CloudColor", fogColor_);
    cloudPlaneRen->material()->SetFloat("_Intens", 3 * cloud);
}

void Atmosphere::ApplyLight() {
    const Color ambient = ambColor.Evaluate(time24);
    const float ambientGrey = GreyOf(ambient);
    const Color overcastAmbient = Lerp(ambient, Color{ambientGrey, ambientGrey, 1.2F * ambientGrey, 1}, 0.75F) * 0.5F;
    RenderSettings::Get().ambientSky = Lerp(ambient, overcastAmbient, cloud);

    const Color sunlight = dLightColor.Evaluate(time24);
    const float daylight = GreyOf(sunlight);
    // Daylight also scales the overcast colour, so a dim hour loses more than a bright one: pure
    // white sunlight drops to 0.3 under full cloud.
    sunLihgt->color = Lerp(sunlight, Lerp(sunlight, kWhite, 0.5F) * (0.3F * daylight), cloud);
    skyRen->material()->SetFloat("_StarIntense", Lerp(1.25F, 0, daylight + 0.5F) * 1.5F);

    // Both ends count as day, and the moon takes the opposite, so exactly one of the two lights is
    // on.
    const bool isDay = time24 >= kSunrise && time24 <= kSunset;
    sunLihgt->SetEnabled(isDay);
    moonLight->SetEnabled(!isDay);
}

void Atmosphere::ApplySun() {
    sunRen->SetEnabled(cloud < 1);
    sunGlowRen->SetEnabled(cloud < 1);
    sunGlowRen->material()->SetColor("_Color", Lerp(kSunGlow, kBlack, cloud));
    // Reaches 0 at a cloud of two thirds and is negative beyond that.
    sunFlare->brightness = Lerp(1, -0.5F, cloud);
    // One full turn a day: 0 degrees at 6, 90 at 12 and 180 at 18, in step with kSunrise and
    // kSunset. The bearing is multiplied on the left, so it swings the whole path.
    sunAndMoonRoot->SetRotation(Euler(0, kSunPathBearing, 0) * Euler(Lerp(-90, 270, time24 / kHoursInDay), 0, 0));
}

void Atmosphere::ApplyRainAndSnow() {
    // The cast drops any fraction: a rain of 0.5 gives 250 drops.
    rainPtc->particleCount = static_cast<int>(rain * kMostRaindrops);
    snowPtc->particleCount = static_cast<int>(snow * kMostSnowflakes);
    Run(RebuildParticles());
}

// The rebuild waits for the next frame. By then the counts hold the last values set in this one,
// however often Set was called.
Routine Atmosphere::RebuildParticles() {
    co_await NextFrame();
    rainPtc->Rebuild();
    snowPtc->Rebuild();
}

// Scales the kept colours and not the ones on show, so repeated flashes do not add up and a
// brightness of 1 restores the normal look.
void Atmosphere::ShowAir(float brightness) {
    RenderSettings::Get().fogColor = fogColor_ * brightness;
    cloudPlaneRen->material()->SetColor("_TintColor", cloudTint_ * brightness);
}

Routine Atmosphere::RunWeather() {
    if (const Ref<Camera> camera = Camera::Main()) camTr = &camera->object();
    for (const Ref<Object>& particles : {rainPtcTr, snowPtcTr}) {
        if (camTr) particles->SetParent(camTr.get());
        // Relative to the parent, so this has to come after SetParent.
        particles->SetLocalPosition(kParticlesOnCamera);
        particles->SetLocalRotation({});
    }
    co_await NextFrame();

    // Decided once. A later Set changes the particle counts but does not switch these objects; for
    // the rain, setRain does.
    rainPtcTr->SetActive(rain > 0);
    snowPtcTr->SetActive(snow > 0);
    co_await Seconds(1);

    // Tested before each strike: a value of 0 lets the current strike and its pause finish, then
    // ends the routine for good.
    while (lightning > 0) {
        // A single roll moves both angles together: 0.5 gives (90, 180, 0).
        lightningTr->SetRotation(Euler(Lerp(Vec3(60, 0, 0), Vec3(120, 360, 0), dice.Value())));
        co_await Flash();
        co_await Seconds(dice.Range(0.02F, 0.04F));
        co_await Flash();
        aSource->PlayOneShot(dice.Pick(thunderAcs));
        co_await Seconds(dice.Range(1.0F, 5.0F));
    }
}

// The air brightens with the light: an intensity of 1.4 shows it at 1.4 * 1.5 = 2.1 times its kept
// colours. If Set runs during a flash, the closing ShowAir picks up the new colours.
Routine Atmosphere::Flash() {
    lightningLight->intensity = dice.Range(1.0F, 2.0F);
    lightningTr->SetActive(true);
    ShowAir(lightningLight->intensity * kFlashGain);
    co_await Seconds(dice.Range(0.02F, 0.1F));
    lightningTr->SetActive(false);
    ShowAir(1);
}

}  // namespace vantoria
