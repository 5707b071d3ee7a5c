// What reaches the loudspeakers in a real battle.
#include <gtest/gtest.h>

#include <map>

#include "combat/arena_test.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/scene/type.h"
#include "support/sortie.h"

namespace vantoria {
namespace {

// Peak level above which a frame counts as limited, on a scale where 1 is full.
constexpr float kNearlyFull = 0.95F;

// Takes each frame's mix from the device, and notes which sounds are in it.
class Microphone : public Component {
public:
    // The highest gain of a sound in the frames so far. Reading a name that was never loaded
    // yields 0 here, so a misspelt name looks like silence.
    std::map<std::string, float> loudest;
    float peak = 0;
    int frames = 0, limitedFrames = 0;

    // Switches the device to loopback, so that the mix can be fetched frame by frame, and loads
    // the clips of all listed groups under names such as "weapon/missile". The tests in battles
    // call it after take-off, so nothing from the loading counts.
    static Microphone& SetUp() {
        Audio::Get().SetOutput(AudioOutput::Loopback);
        Microphone& microphone = Object::Create("microphone").Add<Microphone>();
        for (const char* group : {"ambient", "engine", "explosion", "hit", "hud", "item", "music", "ui", "weapon"}) {
            for (const std::filesystem::path file : Assets::Get().List(fmt::format("sounds/{}", group), ".wav")) {
                const std::string name = fmt::format("{}/{}", group, file.stem().string());
                microphone.clips.emplace(name, AudioClip::Load(name));
            }
        }
        return microphone;
    }

    // The present gain and pitch, unlike loudest, which remembers. An unknown name throws.
    AudioDevice::Setting Now(const std::string& name) const { return Audio::Get().Heard(clips.at(name)); }

private:
    // Fetches one frame of sound and takes its largest swing to either side: samples from -0.6 to
    // 0.4 give a level of 0.6.
    void OnLateUpdate() override {
        Audio::Get().device()->Render(samples);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        const float level = std::max(-lowest, highest);
        peak = std::max(peak, level);
        ++frames;
        if (level > kNearlyFull) limitedFrames++;
        for (const auto& [name, clip] : clips) loudest[name] = std::max(loudest[name], Now(name).gain);
    }

    std::map<std::string, AudioClip> clips;
    // Two channels for a sixtieth of a second; a rate of 48000 would make it 1600 samples.
    std::vector<float> samples = std::vector<float>(2 * AudioDevice::kLoopbackRate / 60);
};

constexpr float kAudible = 0.1F;

TEST(BattleSound, TheEngineAndTheWindRiseWithTheBoostAndAPauseSilencesThem) {
    Sortie sortie(3, Sortie::StageText(3, R"("steps": [{"type": 5, "duation": 60}])"));
    sortie.TakeOff();
    Microphone& microphone = Microphone::SetUp();
    sortie.Do("wait 1");
    const AudioDevice::Setting engine = microphone.Now("engine/propeller"), wind = microphone.Now("engine/wind");
    EXPECT_GT(engine.gain, kAudible);
    EXPECT_GT(microphone.Now("music/battle").gain, kAudible);

    sortie.Do("press btn_boost; wait 1");
    // The boost is still held here. A pitch of 1.0 before it must now be above 1.2.
    EXPECT_GT(microphone.Now("engine/propeller").pitch, engine.pitch * 1.2F);
    EXPECT_GT(microphone.Now("engine/wind").gain, wind.gain);
    EXPECT_GT(microphone.Now("engine/afterburner").gain, kAudible);
    EXPECT_GT(microphone.loudest["engine/boost"], kAudible);

    // The engine must be silent at this very moment, but the click may already be over, so its
    // loudest gain is asked for.
    sortie.Do("release btn_boost; tap btn_pause; wait 0.1");
    EXPECT_EQ(microphone.Now("engine/propeller").gain, 0);
    EXPECT_GT(microphone.loudest["ui/click"], kAudible);
}

TEST(BattleSound, ABusyFightInAStormIsHeardInFullAndDoesNotClip) {
    Sortie sortie(3, Sortie::StageText(3, R"("rain": 1, "lightning": 1, "steps": [{"type": 5, "duation": 60}],
        "objs": ["Destroyer_R_1$0*0*400^0*0*0^1*1*1", "Sam_R_1$500*20*1000^0*0*0^1*1*1"],
        "flights": ["kite_a_R_1$0*560*600^0*0*0^1*1*1", "midge_a_R_1$200*560*700^0*180*0^1*1*1",
                    "mantis_a_R_1$-200*560*700^0*180*0^1*1*1", "adder_a_R_1$0*500*900^0*180*0^1*1*1",
                    "wraith_a_R_1$300*500*900^0*180*0^1*1*1", "scorpion_a_R_1$-300*500*900^0*180*0^1*1*1",
                    "mantis_a_A_1$100*560*0^0*0*0^1*1*1", "adder_a_A_1$-100*560*0^0*0*0^1*1*1"])"));
    sortie.TakeOff();
    Microphone& microphone = Microphone::SetUp();
    sortie.Protect();
    // The step lasts 60 seconds and the script runs for up to 113, which leaves time for the clear
    // sound that is expected below.
    sortie.Do("wait 20; fly 90; wait 3");

    for (const char* name :
         {"weapon/machine_gun", "weapon/missile", "weapon/missile_loop", "hit/bullet", "hit/player", "hud/hit_mark",
          "hud/lock_tick", "hud/lock_on", "hud/missile_warning", "hud/kill", "explosion/small", "explosion/medium",
          "explosion/large", "ambient/rain", "ambient/thunder1", "music/battle", "ui/clear"}) {
        EXPECT_GT(microphone.loudest[name], kAudible) << name;
    }
    EXPECT_GT(microphone.peak, 0.3F);
    EXPECT_LE(microphone.peak, 1);
    // One frame in a hundred may come near full level: of 6000 frames, fewer than 60. The division
    // drops the remainder, so a run of under 100 frames could not pass.
    EXPECT_LT(microphone.limitedFrames, microphone.frames / 100);
}

using WeaponSound = ArenaTest;

TEST_F(WeaponSound, EachFamilyHasItsOwn) {
    const struct {
        const char* part;
        int slot;
        const char* sound;
    } cases[] = {{"gun_1", 0, "weapon/machine_gun"},
                 {"missile_1", 1, "weapon/missile"},
                 {"rockets_1", 1, "weapon/rocket"},
                 {"shotgun_1", 3, "weapon/shotgun"},
                 {"railgun_1", 3, "weapon/rail_gun"}};
    Microphone& microphone = Microphone::SetUp();
    // The loudest gains are kept from row to row, so the silence before firing also proves that no
    // earlier weapon played this sound.
    for (const auto& c : cases) {
        Flight& plane = Player({{c.part, c.slot}});
        plane.enemy = Target("R", {0, 0, 600});
        game.RunSeconds(0.5F);
        EXPECT_EQ(microphone.loudest[c.sound], 0) << c.part;
        // Both triggers are pulled, so the row need not say which button its slot belongs to.
        plane.UseWeapon0(true);
        plane.UseWeapon1(true);
        game.RunSeconds(2);
        EXPECT_GT(microphone.loudest[c.sound], kAudible) << c.part;
        // The triggers are still held, and a plane left behind would go on firing into the next
        // row.
        plane.object().Destroy();
    }
}

}  // namespace
}  // namespace vantoria
