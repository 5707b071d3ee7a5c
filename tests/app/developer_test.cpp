/*
 * Tries the developer's panel and tools in a running game. The panel's tests drive the lobby by
 * script, with and without --dev, and read the outcome from User::ins. The tools' tests start a
 * TestEngine, spawn an object from a JSON template that holds the component in question, and look
 * at what it leaves behind: a text, table rows or image files.
 */
#include <gtest/gtest.h>

#include "app/developer/art_aids.h"
#include "app/developer/trials.h"
#include "data/balance.h"
#include "data/user.h"
#include "engine/assets/assets.h"
#include "engine/assets/templates.h"
#include "engine/device/desktop/stand_ins.h"
#include "engine/render/bitmap.h"
#include "engine/ui/text.h"
#include "support/lobby_visit.h"
#include "support/test_engine.h"

namespace vantoria {
namespace {

// Types into the field of that row, counted from the top, and presses the row's button.
void Apply(Playthrough& play, int row, std::string_view text) {
    play.Do(fmt::format("tap input {0}; type {1}; wait 0.1; tap btn_apply {0}", row, text));
}

TEST(DeveloperPanel, APlayerSeesNeitherItNorTheHiddenButton) {
    LobbyVisit lobby;
    EXPECT_FALSE(lobby.Try("tap btn_developer"));
    EXPECT_FALSE(lobby.Try("tap btn_hidden"));
}

TEST(DeveloperPanel, ChangesTheSaveByWholeNumbersOnly) {
    LobbyVisit lobby("--dev");
    const User& user = *User::ins;
    const int gold = user.GetRewardableSq("gold"), rubies = user.GetRewardableSq("ruby");
    lobby.Do("tap btn_developer; wait 0.3");
    EXPECT_EQ(lobby.Blemishes(), "");

    Apply(lobby, 0, "250");
    EXPECT_EQ(user.GetXp(), 250);
    // A fraction is refused with one error and the rubies stay as they were, while the whole 7
    // below is added to the gold already there.
    Apply(lobby, 1, "1.5");
    EXPECT_EQ(lobby.TakeErrors(), 1);
    EXPECT_EQ(user.GetRewardableSq("ruby"), rubies);
    Apply(lobby, 2, "7");
    EXPECT_EQ(user.GetRewardableSq("gold"), gold + 7);
    Apply(lobby, 3, "900");
    EXPECT_EQ(user.GetRecordSv(Record::Type::TimeAttakHighScore), 900);

    // A typed stage is held to a range: 0 becomes 1 and 500 becomes OpenStageCnt, whereas
    // btn_allStages sets TotalStageCnt.
    Apply(lobby, 4, "0");
    EXPECT_EQ(user.GetStage(), 1);
    Apply(lobby, 4, "500");
    EXPECT_EQ(user.GetStage(), Statics::OpenStageCnt);
    lobby.Do("tap btn_allStages; tap btn_allPlanes");
    EXPECT_EQ(user.GetStage(), Statics::TotalStageCnt);
    // One of the player's planes has no entry in vehicleSs even when all are given, hence the 1.
    EXPECT_EQ(user.sl.vehicleSs.size() + 1, Balance::ins->playerFlightIds.size());
}

TEST(DeveloperPanel, TheHiddenButtonGivesEverythingOnceAndThenGoes) {
    LobbyVisit lobby("--dev");
    lobby.Do("tap btn_hidden; tap btn_hidden");
    EXPECT_FALSE(lobby.Try("tap btn_hidden"));
    lobby.ComeBack();
    EXPECT_EQ(User::ins->GetXp(), 9999999);
    EXPECT_EQ(User::ins->GetStage(), Statics::TotalStageCnt);
}

TEST(DeveloperTools, TypingTakesItsTimeByCharactersAndNotByBytes) {
    TestEngine engine;
    // At 0.1 s a character the ten characters take 1 s, so half a second shows five of them. In
    // UTF-8 the message is 22 bytes, and five bytes would end inside the second syllable. Its
    // spaces come out as no-break spaces.
    Object& label = engine.Spawn(R"({"Text": {}, "GameTest": {"text": ".", "msg": "출격 준비 완료!!", "multi": 0.1}})");
    label.Get<GameTest>()->Test1();
    engine.RunSeconds(0.5F);
    EXPECT_EQ(label.Get<Text>()->text(), "출격\u00A0준비");
    engine.RunSeconds(0.5F);
    EXPECT_EQ(label.Get<Text>()->text(), "출격\u00A0준비\u00A0완료!!");
}

TEST(DeveloperTools, TheSpreadsheetsFirstTableReachesOnlyWhoStillListens) {
    TestEngine engine;
    // The name is qualified because inside a TEST body a plain Test means testing::Test, the base
    // class of the test itself.
    const auto ask = [&]() -> vantoria::Test& {
        vantoria::Test& asker = *engine.Spawn(R"({"Test": {}})").Get<vantoria::Test>();
        engine.RunFrames(1);
        return asker;
    };
    vantoria::Test& impatient = ask();
    // Disabled after its first frame, before the answer comes. The frames run for the next asker
    // would otherwise fill this one's list too.
    impatient.SetEnabled(false);
    const vantoria::Test& patient = ask();
    engine.RunFrames(1);
    EXPECT_TRUE(impatient.testStructs.empty());
    ASSERT_EQ(patient.testStructs.size(), 2U);
    EXPECT_EQ(patient.testStructs[1].bbb, "jet");

    StandIns::Get().SetFailing(Service::Spreadsheet, true);
    const vantoria::Test& unlucky = ask();
    engine.RunFrames(1);
    EXPECT_TRUE(unlucky.testStructs.empty());
}

TEST(DeveloperTools, EachActorGetsAnIconOfItselfAlone) {
    TestEngine engine;
    engine.AddAsset("templates/Models/a_plane.json", R"({"use": "models/pipit.glb", "Actor": {}})");
    engine.AddAsset("templates/Models/b_nothing.json", R"({"Actor": {}})");
    engine.AddAsset("templates/Models/c_scenery.json", R"({"use": "models/pipit.glb"})");
    engine.Spawn(R"({"use": "Developer/IconStudio", "IconMaker": {"path": "Models", "resolution": 64}})")
        .Get<IconMaker>()
        ->MakeIcons();

    const auto icon = [](const std::string& name) { return Assets::Get().Locate("templates/Models/" + name + ".png"); };
    const Bitmap plane = Bitmap::Load(icon("a_plane").value());
    EXPECT_EQ(plane.width, 64);
    EXPECT_EQ(plane.At(32, 32).a, 1);
    EXPECT_EQ(plane.At(0, 0).a, 0);
    // An actor without a model still gets an icon, but a clear one: the plane of a_plane must not
    // show in it.
    EXPECT_EQ(Bitmap::Load(icon("b_nothing").value()).At(32, 32).a, 0);
    EXPECT_FALSE(icon("c_scenery"));
}

}  // namespace
}  // namespace vantoria
