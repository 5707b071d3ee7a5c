#include <gtest/gtest.h>

#include "data/balance.h"
#include "engine/assets/localization.h"
#include "engine/audio/audio.h"
#include "engine/device/services/device_services.h"
#include "services/ads/ads_manager.h"
#include "support/playthrough.h"
#include "support/test_game.h"

namespace vantoria {
namespace {

// A network whose events the test raises itself, in orders that the placeholder never does.
struct ScriptedNetwork final : Advertising {
    struct Ad final : Advertisement {
        void Load() override {}
        bool isLoaded() const override { return loaded; }
        // Showing uses the advertisement up; only the test sets the flag again.
        void Show() override { loaded = false; }

        bool loaded = false;
    };

    // Reports the start at once, so a controller can create its advertisements while it is being
    // constructed.
    void Initialize(std::function<void()> onStarted) override { onStarted(); }
    std::string TestUnitId(AdKind) const override { return "test"; }
    std::shared_ptr<Advertisement> Create(AdKind, const std::string&) override {
        // The list shares ownership, so a test can still raise events on an advertisement that the
        // controller has let go.
        return ads.emplace_back(std::make_shared<Ad>());
    }

    std::vector<std::shared_ptr<Ad>> ads;
};

TEST(Ads, ARewardThatComesAfterTheCloseSurvivesAFailedLoadOfTheNextAdvertisement) {
    TestGame game;
    // Must be in place before the controller is built, which asks it for an advertisement straight
    // away. The services own the network, and the reference lives as long as they keep it.
    auto& network =
        static_cast<ScriptedNetwork&>(*(DeviceServices::Get().advertising = std::make_unique<ScriptedNetwork>()));
    const AdUnit unit{"1", AdType::Reward, "", ""};
    AdController controller({}, {unit, {"2", AdType::None, "", ""}});
    // Two units but one advertisement: the unit of type None gets none.
    ASSERT_EQ(network.ads.size(), 1U);
    network.ads[0]->loaded = true;
    network.ads[0]->onEvent.Raise(AdEvent::Loaded);

    std::vector<AdCallbackState> heard;
    controller.Show(unit, [&](AdCallbackState state) { heard.push_back(state); });
    network.ads[0]->onEvent.Raise(AdEvent::Opening);
    network.ads[0]->onEvent.Raise(AdEvent::Closed);
    // The second advertisement is the one the controller created after the first was shown; at()
    // throws if it did not.
    network.ads.at(1)->onEvent.Raise(AdEvent::FailedToLoad);
    network.ads[0]->onEvent.Raise(AdEvent::EarnedReward);
    // The same reward is raised twice, yet a single Success is expected.
    network.ads[0]->onEvent.Raise(AdEvent::EarnedReward);
    EXPECT_EQ(heard, (std::vector{AdCallbackState::Opening, AdCallbackState::Fail, AdCallbackState::Success}));
}

TEST(Ads, AnAdvertisementHoldsTheBattleAndPaysOnlyWhenItsKindSaysSo) {
    // Unit 1 pays after 3.5 seconds but not after 1, while unit 2 pays after 1 already.
    const struct {
        const char* unit;
        const char* watching;
        int rewards;
    } cases[] = {{"1", "wait 3.5", 1}, {"1", "wait 1", 0}, {"2", "wait 1", 1}};
    Playthrough play("--stage 12");
    AdsManager::Instance->Init();
    play.Do("wait 4");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " " + c.watching);
        // Shared with the callback, which may outlive this round of the loop.
        const auto rewards = std::make_shared<int>();
        AdsManager::Instance->Show(*Balance::ins->FindAdUnit(c.unit),
                                   [rewards](AdCallbackState state) { *rewards += state == AdCallbackState::Success; });
        // Going back must not close the advertisement: the game is still paused when the checks
        // below run.
        play.Do("wait 0.1; back");
        play.Do(c.watching);
        EXPECT_EQ(Time::timeScale(), 0);
        EXPECT_TRUE(Audio::Get().isPaused());

        play.Do("tap btn_ad_close; wait 0.2");
        EXPECT_EQ(*rewards, c.rewards);
        EXPECT_EQ(Time::timeScale(), 1);
        EXPECT_FALSE(Audio::Get().isPaused());
    }
}

TEST(Ads, WithNothingLoadedThePlayerIsToldAndTheCallerIsNot) {
    Playthrough play;
    play.Do("fail ads on; until scene 2_lobby 6; wait 1");
    // The callback fails the test if it is called at all, whatever the state.
    const auto show = [] { AdsManager::Instance->Show(*Balance::ins->FindAdUnit("1"), [](auto) { ADD_FAILURE(); }); };
    show();
    // The network fails only from here on, so the first attempt reports a missing advertisement
    // and the second a missing connection.
    play.Do("wait 0.3; fail network on");
    EXPECT_TRUE(play.Shows(Translate("LoadingAdMsg")));
    show();
    play.Do("wait 0.3");
    EXPECT_TRUE(play.Shows(Translate("NetErrorMsg")));
}

}  // namespace
}  // namespace vantoria
