/*
 * Plays the game's start from the first scene to the lobby and checks what it asks, what it stores
 * and which save wins, the local one or the cloud's. Each test drives a Playthrough by script and
 * then reads Preferences, User::ins or the files in its data folder. The cloud is one such file,
 * so a test can plant a save there before the first step runs and compare the file afterwards. The
 * cloud tests share one rule: an automatic save must not overwrite a cloud save that this
 * installation has not taken over, while a save by hand may.
 */
#include <gtest/gtest.h>

#include "data/user.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"
#include "services/consent/ui_gdpr.h"
#include "services/social/cloud_save.h"
#include "services/social/social_manager.h"
#include "support/owned.h"
#include "support/playthrough.h"

namespace vantoria {
namespace {

// The limit is part of the check: a start that stops at a question does not reach the lobby, and
// the step fails.
constexpr const char* kToLobby = "until scene 2_lobby 6";
constexpr int kCloudGold = 123456;

std::filesystem::path CloudFile(const Playthrough& play) {
    return play.dataFolder() / "cloud/vnt_data";
}

// What a player who has starred 25 stages on another device left in the cloud.
std::string VeteransCloudSave() {
    // This plays a whole game of its own over the same User::ins, so the tests call it before they
    // build their own Playthrough.
    Playthrough play("--seed 7");
    play.Do(kToLobby);
    for (int stage = 0; stage < 25; ++stage) User::ins->UpdateStar(stage, 1);
    // ChangeRewardable takes a difference, not a total: with 500 gold in hand this adds 122956 and
    // ends at 123456.
    User::ins->ChangeRewardable({"gold", kCloudGold - Owned("gold")});
    CloudSave::SaveAutomatically();
    play.Do("wait 0.5");
    return ReadFile(CloudFile(play)).value();
}

TEST(StartUp, FirstStartReachesTheLobbyAndTheSecondAsksNothing) {
    const char* allTerms = R"({"termsService":1,"privacyPolicy":1,"push":1,"nightPush":1})";
    const char* outsideTheList = R"({"eu":0,"agree":0})";
    const struct {
        // The terms and gdpr strings are compared letter for letter with the stored JSON, so the
        // order of the keys counts. In the Korean case the night toggle is left alone, which is
        // why nightPush alone is 0. The last case also shows that a country code in small letters
        // is recognised.
        const char *options, *script, *terms, *gdpr;
        bool isSignedIn;
    } cases[] = {
        {"", "", allTerms, outsideTheList, true},
        {"--offline", "", allTerms, outsideTheList, false},
        {"--device desktop", "fail signin on; fail ads on", allTerms, outsideTheList, false},
        {"", "fail games on; fail cloud on", allTerms, outsideTheList, true},
        {"--language ko --country KR", "until button tgl_terms 3; tap tgl_terms; tap tgl_privacy; tap btn_terms_start",
         R"({"termsService":1,"privacyPolicy":1,"push":1,"nightPush":0})", outsideTheList, true},
        {"--country de --offline", "until button btn_agree 3; tap btn_agree", allTerms, R"({"eu":1,"agree":1})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.options) + " " + c.script);
        Playthrough play(c.options);
        play.Do(c.script);
        play.Do(kToLobby);
        EXPECT_EQ(Preferences::Get().GetString("terms"), c.terms);
        EXPECT_EQ(Preferences::Get().GetString("gdpr"), c.gdpr);
        EXPECT_EQ(Preferences::Get().GetInt("QVL_FIRST_OPEN"), 1);
        EXPECT_EQ(SocialManager::Instance->IsLogin(), c.isSignedIn);
        // A copy, since it is compared with the user that the restart loads. 36 is the length of a
        // UUID as text: 32 digits and 4 hyphens.
        const std::string userId = User::ins->s.uid;
        EXPECT_EQ(userId.size(), 36U);

        // No button is tapped this time, so a question asked again would keep the game from the
        // lobby.
        play.Restart(c.options);
        play.Do(kToLobby);
        EXPECT_EQ(std::string(User::ins->s.uid), userId);
        // rfind gives the last place of the word, so 0 means that the log begins with title_open
        // and does not hold it a second time after the restart.
        EXPECT_EQ(ReadFile(play.dataFolder() / "analytics.log").value().rfind("title_open"), 0U);
    }
}

TEST(StartUp, TermsWaitForBothRequiredAgreementsAndSayWhenAPageHasNoAddress) {
    Playthrough play("--language ko");
    // Each required agreement is missing once: first privacy, with the optional night toggle on,
    // and then the terms, which the second tap on tgl_terms takes back.
    play.Do("until button tgl_terms 3; tap tgl_terms; tap tgl_night");
    EXPECT_FALSE(play.Try("tap btn_terms_start"));
    play.Do("tap tgl_privacy; tap tgl_terms; wait 4");
    EXPECT_FALSE(play.Try("tap btn_terms_start"));
    EXPECT_EQ(World::Get().sceneName(), "1_intro");

    play.Do("tap UITerms.OnClickTermsServiceDetail; wait 0.3");
    EXPECT_TRUE(play.Shows("주소"));
    EXPECT_EQ(Device::Get().lastLink(), "");
}

TEST(StartUp, RefusingOrWithdrawingConsentQuitsAndTheNextStartAsksAgain) {
    Playthrough play("--country FR");
    play.Do("until button btn_refuse 3");
    // Whether the tap itself succeeds is not checked; what counts is that the game wants to quit
    // and has written no save.
    play.Try("tap btn_refuse");
    EXPECT_TRUE(Device::Get().wantsToQuit());
    EXPECT_FALSE(Preferences::Get().HasKey("s"));

    play.Restart("--country FR");
    play.Do("until button btn_agree 3; tap btn_agree");
    play.Do(kToLobby);
    ASSERT_TRUE(UIGDPR::GDPR::Stored().IsCheckRequired());
    play.Do("wait 1; tap btn_options; wait 0.3; tap btn_consent; wait 0.3; tap btn_disagree; wait 0.3");
    play.Try("tap btn_withdraw");
    EXPECT_TRUE(Device::Get().wantsToQuit());

    play.Restart("--country FR");
    // The wait is the check: consent given before the withdrawal must not count any more.
    play.Do("until button btn_agree 3");
}

TEST(StartUp, TheBackKeyOnAFirstRunScreenAsksBeforeTheGameQuits) {
    const struct {
        const char *options, *screenButton, *question;
    } cases[] = {{"--language ko --country KR", "tgl_terms", "게임을 종료할까요?"},
                 {"--country DE", "btn_agree", "Quit the game?"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        Playthrough play(c.options);
        play.Do(fmt::format("until button {} 3; back; wait 0.3", c.screenButton));
        EXPECT_TRUE(play.Shows(c.question));
        EXPECT_FALSE(Device::Get().wantsToQuit());
        // The question can be left in two ways, by a second back and by btn_cancel. Both must lead
        // back to the screen below without quitting, and only then is btn_quit tried.
        play.Do("back; wait 0.3");
        EXPECT_FALSE(play.Shows(c.question));
        play.Do("back; wait 0.3; tap btn_cancel; wait 0.3");
        play.Do(fmt::format("until button {} 1", c.screenButton));
        EXPECT_FALSE(Device::Get().wantsToQuit());

        play.Do("back; wait 0.3");
        play.Try("tap btn_quit");
        EXPECT_TRUE(Device::Get().wantsToQuit());
    }
}

TEST(StartUp, ANewInstallationTakesTheCloudSaveAndItsAchievements) {
    const std::string cloud = VeteransCloudSave();
    Playthrough play;
    WriteFile(CloudFile(play), cloud);
    play.Do(kToLobby);
    EXPECT_EQ(Owned("gold"), kCloudGold);
    // The user id comes along with the gold: the id now in use is the one inside the cloud's text.
    EXPECT_NE(cloud.find(User::ins->GetShortUserId()), std::string::npos);

    const Json account = Json::Parse(ReadFile(play.dataFolder() / "game_service.json").value());
    // The stars of stages 0 to 24 came with the save and were not earned here, yet the game
    // service is told of the two areas they complete.
    EXPECT_EQ(account["achievements"].Dump(), R"({"vantoria.area_1":100.0,"vantoria.area_2":100.0})");
}

TEST(StartUp, ACloudSaveThatWasNeverReadIsOnlyReplacedByHand) {
    const std::string veteran = VeteransCloudSave();
    const struct {
        const char* script;
        std::string cloud;
    } cases[] = {{"fail cloud on", veteran}, {"fail signin on", veteran}, {"", "a save of a newer version"}};
    // The restart ends the failure, so the automatic save that follows could reach the cloud and
    // must hold back by itself. Saving by hand settles which save counts, and after that automatic
    // saves go out again, as the changed nick shows.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        Playthrough play;
        WriteFile(CloudFile(play), c.cloud);
        play.Do(c.script);
        play.Do(kToLobby);

        play.Restart();
        play.Do(kToLobby);
        CloudSave::SaveAutomatically();
        play.Do("wait 0.5");
        EXPECT_EQ(ReadFile(CloudFile(play)), c.cloud);

        CloudSave::SaveByHand({});
        play.Do("wait 0.5");
        User::ins->UpdateNick("Changed");
        CloudSave::SaveAutomatically();
        play.Do("wait 0.5");
        EXPECT_EQ(ReadFile(CloudFile(play)), User::ins->GetCloudData());
    }
}

TEST(StartUp, APurchaseWhileTheCloudCouldNotBeReadGoesOutAtTheNextSignInUnlessTheCloudHoldsASave) {
    const std::string veteran = VeteransCloudSave();
    for (const std::string& cloud : {std::string(), veteran}) {
        Playthrough play;
        // Without a file the cloud is empty, and signing in sends the purchase out. With the
        // veteran's save in it the file must stay as it is, although the local save has changed.
        if (!cloud.empty()) WriteFile(CloudFile(play), cloud);
        play.Do("fail signin on");
        play.Do(kToLobby);
        User::ins->ChangeRewardable({"gold", 1000});
        CloudSave::SaveAutomatically();
        play.Do("fail signin off; wait 1; tap btn_options; wait 0.3; tap UiOption.OnClickSocialLogin; wait 1");
        ASSERT_TRUE(SocialManager::Instance->IsLogin());
        EXPECT_EQ(ReadFile(CloudFile(play)).value_or(""), cloud.empty() ? User::ins->GetCloudData() : cloud);
    }
}

TEST(StartUp, LoadingByHandReplacesTheSaveOnlyWithASoundOneAndThenStartsAfresh) {
    const std::string veteran = VeteransCloudSave();
    // Runs from the open options screen, three times in this test, so a refused load has to leave
    // that screen usable.
    constexpr const char* kLoad = "tap btn_loadCloud; wait 0.3; tap btn_yes; wait 0.3";
    Playthrough play;
    // The failing cloud keeps the start from taking a save by itself, so the local save differs
    // from the veteran's when the loads by hand begin.
    play.Do("fail cloud on");
    play.Do(kToLobby);
    play.Do("fail cloud off; wait 1; tap btn_options; wait 0.3");
    const std::string local = User::ins->GetCloudData();
    // One is valid JSON without a save in it, the other a real save cut off halfway.
    for (const std::string& unsound : {std::string("{}"), veteran.substr(0, veteran.size() / 2)}) {
        WriteFile(CloudFile(play), unsound);
        play.Do(kLoad);
        EXPECT_EQ(User::ins->GetCloudData(), local);
    }

    WriteFile(CloudFile(play), veteran);
    play.Do(kLoad);
    EXPECT_EQ(World::Get().sceneName(), "0_splash");
    play.Do(kToLobby);
    EXPECT_EQ(Owned("gold"), kCloudGold);

    User::ins->UpdateNick("Changed");
    CloudSave::SaveAutomatically();
    play.Do("wait 0.5");
    EXPECT_NE(ReadFile(CloudFile(play)).value().find("Changed"), std::string::npos) << "saves are no longer held";
}

TEST(StartUp, AfterAnOfflineFirstStartAnEmptyCloudIsSavedToByItself) {
    Playthrough play("--offline");
    play.Do(kToLobby);
    // Restarting without --offline brings the connection back. The local save already exists by
    // then, but the cloud holds nothing that could be lost, so no save by hand is needed first.
    play.Restart();
    play.Do(kToLobby);
    CloudSave::SaveAutomatically();
    play.Do("wait 0.5");
    EXPECT_EQ(ReadFile(CloudFile(play)), User::ins->GetCloudData());
}

}  // namespace
}  // namespace vantoria
