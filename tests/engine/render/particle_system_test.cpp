/*
 * Runs particle emitters described in JSON and counts the particles alive after a known time or
 * distance. The expected counts follow from rate times life, or from units flown times particles
 * per unit, so each test advances the engine by set frames or seconds before it looks. The last
 * test guards the game's random sequence instead.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include "engine/assets/templates.h"
#include "engine/core/random.h"
#include "support/test_engine.h"

namespace vantoria {
namespace {

// The doubled braces come out of fmt::format as single ones. The reference belongs to the spawned
// object, so it is good only as long as that object lives.
ParticleSystem& SpawnEmitter(TestEngine& engine, std::string_view emitter) {
    return *engine.Spawn(fmt::format(R"({{"ParticleSystem": {{"emitters": [{}]}}}})", emitter)).Get<ParticleSystem>();
}

TEST(ParticleSystem, ABurstWaitsOutAPauseEndsByItselfAndPlaysAgainFromAPool) {
    TestEngine engine;
    ParticleSystem& burst = SpawnEmitter(engine, R"({"burst": 5, "life": 0.5})");
    for (int use = 0; use < 2; ++use) {
        engine.RunFrames(1);
        Time::SetTimeScale(0);
        // A second at time scale 0 is twice the particles' life, yet none may age.
        engine.RunSeconds(1);
        EXPECT_EQ(burst.particleCount(), 5);
        EXPECT_TRUE(burst.isPlaying());

        Time::SetTimeScale(1);
        engine.RunSeconds(0.6F);
        EXPECT_FALSE(burst.isPlaying());
        // Switching the object off and on is what a pool does, and must start the burst afresh for
        // the second round.
        burst.object().SetActive(false);
        burst.object().SetActive(true);
    }
}

TEST(ParticleSystem, StoppingLetsTheSmokeDriftAway) {
    TestEngine engine;
    ParticleSystem& smoke = SpawnEmitter(engine, R"({"rate": 30, "life": 1})");
    engine.RunSeconds(2);
    // 30 a second, each living 1 second, settles at 30. Half a second after the stop the older
    // half is gone, and after 1.1 seconds all are.
    EXPECT_NEAR(smoke.particleCount(), 30, 1);
    smoke.Stop();
    engine.RunSeconds(0.5F);
    EXPECT_NEAR(smoke.particleCount(), 15, 1);
    engine.RunSeconds(0.6F);
    EXPECT_EQ(smoke.particleCount(), 0);
}

TEST(ParticleSystem, ATrailFollowsTheDistanceFlownButNotAJump) {
    const struct {
        float stride, multiplier;
        int particles;
    } cases[] = {{2, 1, 20}, {2, 0.5F, 10}, {2, -0.5F, 0}, {0, 1, 0}, {1000, 1, 0}};
    TestEngine engine;
    for (const auto& c : cases) {
        ParticleSystem& trail = SpawnEmitter(engine, R"({"perDistance": 1, "life": 9})");
        trail.SetRateOverDistanceMultiplier(c.multiplier);
        // Frame 0 sets the starting point, so there are ten moves: 10 * 2 units * 0.5 gives 10
        // particles. A move of 1000 units in a frame counts as a jump and leaves none.
        for (int frame = 0; frame <= 10; ++frame) {
            trail.object().SetPosition(kForward * (c.stride * static_cast<float>(frame)));
            engine.RunFrames(1);
        }
        EXPECT_EQ(trail.particleCount(), c.particles) << c.stride << " a frame at " << c.multiplier;
    }
}

TEST(ParticleSystem, SmokeThatWaitedForDamageTrailsOnceItComes) {
    TestEngine engine;
    ParticleSystem& smoke = SpawnEmitter(engine, R"({"perDistance": 1, "life": 9})");
    const auto fly = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            smoke.object().SetPosition(smoke.object().position() + kForward * 2.0F);
            engine.RunFrames(1);
        }
    };
    smoke.SetRateOverDistanceMultiplier(0);
    fly(30);
    EXPECT_EQ(smoke.particleCount(), 0);
    EXPECT_TRUE(smoke.isPlaying());

    smoke.SetRateOverDistanceMultiplier(1);
    // Eleven frames cover 22 units. Had the 60 units flown at multiplier 0 been saved up, there
    // would be about 80 particles.
    fly(11);
    EXPECT_NEAR(smoke.particleCount(), 20, 2) << "two a frame, from where it was when the damage came";
}

TEST(ParticleSystem, EffectsLeaveTheGamesRandomNumbersAlone) {
    TestEngine engine;
    // A copy, which stays at this point of the sequence. Had an effect drawn from the game's
    // generator, the next values would differ.
    Random untouched = Random::game();
    engine.Spawn(R"({"position": [0, 0, -100], "Camera": {}})");
    for (const Object* effect : Templates::Get().LoadAll("Fx/Bursts")) effect->Instantiate();
    engine.RunSeconds(0.3F);
    Engine::Get().Draw();
    EXPECT_EQ(Random::game().Value(), untouched.Value());
}

}  // namespace
}  // namespace vantoria
