#include <gtest/gtest.h>

#include "services/social/social_manager.h"
#include "support/test_game.h"
#include "support/test_ui.h"

namespace vantoria {
namespace {

class Social : public testing::Test {
protected:
    void SignIn() {
        social.Login(SocialType::GPGS, [](bool) {});
        game.RunFrames(2);
    }
    void Save(const char* file, const char* text) {
        social.SaveCloud(file, text, [this, text](bool ok) { answers += fmt::format("{}:{} ", text, ok); });
    }
    void Load(const char* file) {
        social.LoadCloud(file, [this](bool ok, const auto& text) { answers += fmt::format("load:{}:{} ", ok, text); });
    }
    std::string Settled() {
        game.RunSeconds(0.5F);
        return std::exchange(answers, {});
    }
    std::optional<std::string> InCloud(const char* file) const { return ReadFile(game.dataFolder() / "cloud" / file); }

    TestGame game;
    SocialManager& social = *SocialManager::Instance;
    std::string answers;
};

TEST_F(Social, SavesQueueUpAndEachCallerHearsOfTheLastWriteOfItsOwnFile) {
    SignIn();
    Save("a", "first");
    Save("a", "second");
    Save("../outside", "refused");
    Save("a", "third");
    Save("b", "");
    Load("a");
    // The load is refused at once because saves are under way, so its answer comes first. "first"
    // counts as saved although "third" replaced it, because each caller hears how the last write
    // of its file went. A name that leaves the folder and an empty text are refused.
    EXPECT_EQ(Settled(), "load:false: first:true second:true refused:false third:true :false ");
    EXPECT_EQ(InCloud("a"), "third");
    EXPECT_EQ(InCloud("../outside"), std::nullopt);
}

TEST_F(Social, ASaveDuringALoadIsWrittenWhenTheLoadEnds) {
    SignIn();
    Load("a");
    Save("a", "new");
    EXPECT_EQ(Settled(), "load:true: new:true ");
    Load("a");
    EXPECT_EQ(Settled(), "load:true:new ");
}

TEST_F(Social, ASaveWhileSignedOutFailsAndGoesOutWithTheNextSaveButNotWithALoad) {
    Save("a", "early");
    Load("a");
    // Signed out, both calls answer at once, without a frame in between.
    EXPECT_EQ(answers, "early:false load:false: ");
    SignIn();
    Load("a");
    Settled();
    EXPECT_EQ(InCloud("a"), std::nullopt);

    // The refused save of "a" was kept, and a save of another file carries it along.
    Save("b", "later");
    EXPECT_EQ(Settled(), "later:true ");
    EXPECT_EQ(InCloud("a"), "early");
}

TEST_F(Social, TheLeaderboardSignsInFirstAndListsWhatWasReported) {
    social.SetLeaderboardId("board");
    SignIn();
    social.ReportLeaderboard(48250);
    social.Logout();
    // Reported while signed out, so it must not turn up in the list below.
    social.ReportLeaderboard(99999);

    social.ShowAllLeaderboard(SocialType::GameCenter);
    Settled();
    EXPECT_FALSE(Shows("48,250"));
    // Signs in again by itself after the logout above.
    social.ShowAllLeaderboard(SocialType::GPGS);
    Settled();
    EXPECT_TRUE(Shows("48,250"));
    EXPECT_FALSE(Shows("99,999"));
}

}  // namespace
}  // namespace vantoria
