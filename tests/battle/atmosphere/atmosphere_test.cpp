/*
 * Sets an hour and weather on an Atmosphere and reads the result from the lights, materials, fog,
 * particles and sound it drives. Light, sky and fog are checked straight after Set, while rain,
 * lightning and the mist of clouds are given frames to run first. The fixture spawns a camera
 * before the atmosphere, and the rain is later found hanging from it.
 */
#include "battle/atmosphere/atmosphere.h"

#include <gtest/gtest.h>

#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/scenery/sky.h"
#include "engine/scenery/weather.h"
#include "support/test_engine.h"

namespace vantoria {
namespace {

class AtmosphereTest : public testing::Test {
protected:
    // Comes first, as the two members below spawn their objects through it while being
    // initialised.
    TestEngine engine;
    Object& camera = engine.Spawn(R"({"name": "camera", "Camera": {}, "position": [100, 300, 0]})");
    Atmosphere& air = *engine.Spawn(R"({"use": "Battle/Atmosphere"})").Get<Atmosphere>();
};

TEST_F(AtmosphereTest, TheSunLightsTheDayAndTheMoonAndStarsTheNight) {
    // The sun goes round in 24 hours, so 0.1 hour before six it stands 1.5 degrees under the
    // horizon, and sin 1.5 = 0.026. Six and eighteen themselves still count as day.
    const struct {
        float hour;
        bool sunLight, stars;
        float sunHeight;
    } cases[] = {{0, false, true, -1}, {5.9F, false, false, -0.026F}, {6, true, false, 0},
                 {12, true, false, 1}, {18, true, false, 0},          {18.1F, false, false, -0.026F}};
    for (const auto& c : cases) {
        air.Set(c.hour);
        EXPECT_EQ(air.sunLihgt->enabled(), c.sunLight) << c.hour;
        EXPECT_EQ(air.moonLight->enabled(), !c.sunLight) << c.hour;
        EXPECT_EQ(air.skyRen->material()->GetFloat("_StarIntense") > 0, c.stars) << c.hour;
        EXPECT_NEAR(air.sunRen->object().Get<SkyDisc>()->direction().y, c.sunHeight, 0.001F) << c.hour;
    }
}

TEST_F(AtmosphereTest, AFullOvercastHidesTheSunAndGreysTheAir) {
    // With a single key the fog's own colour is the same at any hour, so the colour expected below
    // does not hang on the time set.
    air.fogColor = {{{0, {0.2F, 0.6F, 1}}}};
    air.Set(12, 1, 0.5F, 0, 0, 0);
    EXPECT_FALSE(air.sunRen->enabled());
    EXPECT_FALSE(air.sunGlowRen->enabled());
    EXPECT_FLOAT_EQ(air.sunFlare->brightness, -0.5F);
    EXPECT_FLOAT_EQ(air.cloudPlaneRen->material()->GetFloat("_Intens"), 3);
    EXPECT_LT(distance(RenderSettings::Get().fogColor.rgb(), Vec3(0.2F, 0.3F, 0.4F)), 0.001F);
    EXPECT_FLOAT_EQ(RenderSettings::Get().fogDensity, 0.0003F);

    air.Set(12, 0.5F, 0, 0, 0, 0);
    EXPECT_TRUE(air.sunRen->enabled());
}

TEST_F(AtmosphereTest, RainFallsAroundTheCameraAndSnowStaysHiddenWithoutAny) {
    air.Set(12, 0.5F, 0, 0.5F, 0, 0);
    engine.RunFrames(3);
    EXPECT_TRUE(air.rainPtcTr->isActive());
    EXPECT_EQ(air.rainPtc->builtCount(), 250);
    EXPECT_EQ(air.rainPtcTr->parent(), &camera);
    EXPECT_FALSE(air.snowPtcTr->isActive());
    // The camera stands away from the origin, so a root that did not follow it would show.
    EXPECT_EQ(air.sunAndMoonRoot->position(), camera.position());
}

TEST_F(AtmosphereTest, LightningFlashesTwiceAndLeavesTheFogAsItWas) {
    air.Set(12, 0.9F, 0, 0, 0, 1);
    const Color calm = RenderSettings::Get().fogColor;
    for (int flash = 0; flash < 2; ++flash) {
        // The first flash may take 1.2 seconds to come, but the second must follow within 0.1 of
        // the first one's end.
        ASSERT_TRUE(engine.RunUntil([&] { return air.lightningTr->isActive(); }, flash == 0 ? 1.2F : 0.1F));
        EXPECT_GE(RenderSettings::Get().fogColor.r, calm.r * 1.5F);
        ASSERT_TRUE(engine.RunUntil([&] { return !air.lightningTr->isActive(); }, 0.2F));
        // Compared exactly, so a fog that drifted a little with each flash would fail.
        EXPECT_EQ(RenderSettings::Get().fogColor, calm);
    }
    EXPECT_TRUE(air.aSource->isPlaying());

    Time::SetTimeScale(0);
    EXPECT_FALSE(engine.RunUntil([&] { return air.lightningTr->isActive(); }, 6));
}

TEST_F(AtmosphereTest, LightningSetAfterTheStartNeverStrikes) {
    // The start is over by now; the test above sets the same weather before its first frame and
    // does get lightning.
    engine.RunSeconds(1.5F);
    air.Set(12, 0.9F, 0, 0, 0, 1);
    EXPECT_FALSE(engine.RunUntil([&] { return air.lightningTr->isActive(); }, 6));
}

TEST(CloudTrigger, PlaysTheMistOfWhatIsInsideIt) {
    TestEngine engine;
    engine.Spawn(R"({"CloudTrigger": {}, "SphereCollider": {"radius": 50, "isTrigger": true}})");
    Object& flier = engine.Spawn(R"({"Cloud": {"ptc": "."}, "Rigidbody": {"isKinematic": true},
        "SphereCollider": {"isTrigger": true}, "ParticleSystem": {"playOnEnable": false, "emitters": [{"rate": 5}]}})");
    // Starts outside, enters and leaves again: 10 lies within the radius of 50, 200 beyond it.
    for (const bool inside : {false, true, false}) {
        flier.SetPosition({inside ? 10 : 200, 0, 0});
        engine.RunFrames(4);
        EXPECT_EQ(flier.Get<ParticleSystem>()->isPlaying(), inside);
    }
}

}  // namespace
}  // namespace vantoria
