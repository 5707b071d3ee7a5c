/*
 * Starts the game on data folders prepared by hand and checks what it loads, repairs, keeps and
 * writes back. Two constant records are the base; small helpers spoil them, wrap them into a
 * preferences file under "s" and "sl" and put that on disk before the engine restarts. The damage
 * tests then look at recovery() and at the files left in the folder, while the cloud tests pass
 * the same records through SetCloudData and GetCloudData. The last tests play through the real
 * screens to see what the player is told.
 */
#include <gtest/gtest.h>

#include "data/balance.h"
#include "data/user.h"
#include "engine/assets/localization.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/core/utf8.h"
#include "engine/device/preferences.h"
#include "engine/device/screen.h"
#include "engine/scene/world.h"
#include "foundation/game_manager.h"
#include "support/playthrough.h"
#include "support/test_game.h"

namespace vantoria {
namespace {

namespace fs = std::filesystem;
using Recovery = Preferences::Recovery;

// Written by hand, with nulls, empty texts, a date, and ids that have no template.
const std::string kProfile =
    R"({"uid":"5B1E8A00-0D2F-1F00-8A3C-0123456789AB","xp":40,"nick":"에이스 \"1\"","star":5,"isAppReview":1,)"
    R"("vehicleSs":[{"userType":0,"id":"pipit_a","xp":0,"lv":1,"statSs":[{"t":0,"l":1.0,"c":312.5},)"
    R"({"t":301,"l":2.0,"c":0.1}],"partSs":[{"vId":"pipit_a","i":0,"si":0,"l":3,"maxL":99,"id":"gun_1"},)"
    R"({"vId":null,"i":1,"si":-1,"l":1,"maxL":99,"id":"future_gun"}]}],)"
    R"("rewardableSs":[{"id":"xp","q":40,"si":-1},{"id":"gold","q":7777,"si":-1},{"id":"ruby","q":3,"si":-1},)"
    R"({"id":"future_token","q":2,"si":0}],"recordSs":[{"t":3,"v":1250.0}]})";
// The keys stand in the order in which the game writes them, since one test wants this text back
// byte for byte. The stars add up to 3 + 2 = 5, the same total as in the profile.
const std::string kProgress =
    R"({"uid":null,"vehicleSs":[{"userType":2,"id":"future_a","xp":0,"lv":0,"statSs":null,"partSs":null}],)"
    R"("iapItemSs":[{"n":"starter","cnt":1}],"stageSs":[{"stageIdx":0,"star":3},{"stageIdx":1,"star":2}],)"
    R"("rankRewardSs":[{"id":"rank_1"}],"starRewardSs":[],"timeAttackRewardSs":[],)"
    R"("shopSs":[{"id":100,"buyCnt":1,"buyDate":"5242508834427387904"}],"tutorialSs":[{"id":"steer"}],)"
    R"("crewIds":["kestrel_a"],"dailyRewardS":{"idx":0,"date":""},"randomSupplyS":{"idx":0,"date":null},)"
    R"("optionS":{"locale":0,"lang":"Korean","flipScreen":false,"bgm":true,"sfx":false,"frame":false,"quality":1,)"
    R"("Resolution":1.0,"userCode":"testUserCode","res":1.3}})";

// The records go in as text, not as nested objects. A null argument leaves the entry out, which
// differs from the text "null": the first gives a store without a record, the second a record that
// is null.
std::string Store(const Json& profile, const Json& progress) {
    Json store = Json::Object{{"terms", "accepted"}};
    if (!profile.IsNull()) store.Set("s", profile);
    if (!progress.IsNull()) store.Set("sl", progress);
    return store.Dump();
}

std::string ProfileWith(std::string_view from, std::string_view to) {
    return Store(ReplaceAll(kProfile, from, to), kProgress);
}

std::string ProgressWith(std::string_view from, std::string_view to) {
    return Store(kProfile, ReplaceAll(kProgress, from, to));
}

// Starts the game on a data folder that holds these files.
void StartWith(TestEngine& engine, const std::string& file, const std::string& backup = "") {
    WriteFile(engine.dataFolder() / "preferences.json", file);
    // An empty argument means no backup file, not an empty one. Both files must be on disk before
    // the restart, which is when they are read.
    if (!backup.empty()) WriteFile(engine.dataFolder() / "preferences.bak.json", backup);
    engine.Restart();
    StartGame(engine);
    engine.RunFrames(1);
}

TEST(Save, AHandWrittenOneLoadsAndIsWrittenBackByteForByte) {
    TestEngine engine;
    StartWith(engine, Store(kProfile, kProgress));
    EXPECT_EQ(Preferences::Get().recovery(), Recovery::None);
    EXPECT_EQ(User::ins->GetRewardableSq("gold"), 7777);
    EXPECT_EQ(User::ins->GetShortUserId(), "0123456789AB");
    EXPECT_EQ(Localization::Get().language(), "Korean");
    // These come from the options: frame false gives 30 frames a second, and res 1.3 gives a scale
    // of 1 / 1.3, about 0.77.
    EXPECT_EQ(Screen::Get().targetFrameRate, 30);
    EXPECT_NEAR(Screen::Get().renderScale(), 1 / 1.3, 0.002);

    User::ins->SaveLocal();
    EXPECT_EQ(Preferences::Get().GetString("s"), kProfile);
    EXPECT_EQ(Preferences::Get().GetString("sl"), kProgress);
    // In the cloud document the records are nested objects, while the preferences hold them as
    // text.
    EXPECT_EQ(User::ins->GetCloudData(), R"({"s":)" + kProfile + R"(,"sl":)" + kProgress + "}");
}

TEST(Save, WhatAnOlderOneLacksIsFilledIn) {
    TestEngine engine;
    const std::string nameless = ReplaceAll(kProfile, R"("에이스 \"1\"")", "null");
    StartWith(engine, Store(nameless, R"({"stageSs":null,"dailyRewardS":null,"fromALaterVersion":[1]})"));
    EXPECT_EQ(User::ins->s.nick, "User");
    // The profile says 5, but the stage list is empty, so the stars have been counted afresh from
    // the stages.
    EXPECT_EQ(User::ins->s.star, 0);
    // The test has not called for a save: the filled-in record was written during the start. The
    // unknown field is gone and each missing one has its default.
    EXPECT_EQ(Preferences::Get().GetString("sl"),
              R"({"uid":null,"vehicleSs":[],"iapItemSs":[],"stageSs":[],"rankRewardSs":[],"starRewardSs":[],)"
              R"("timeAttackRewardSs":[],"shopSs":[],"tutorialSs":[],"crewIds":[],)"
              R"("dailyRewardS":{"idx":0,"date":null},"randomSupplyS":{"idx":0,"date":null},)"
              R"("optionS":{"locale":0,"lang":"English","flipScreen":false,"bgm":true,"sfx":true,"frame":true,)"
              R"("quality":1,"Resolution":1.0,"userCode":"testUserCode","res":1.1}})");
}

TEST(Save, ADebtIsKeptAsItWasWrittenAndPaysForNothing) {
    // The smallest int is the hard case, as taking 1 from it would overflow: whether the player
    // can pay must be settled before the subtraction.
    for (const int debt : {-250, std::numeric_limits<int>::min()}) {
        TestEngine engine;
        StartWith(engine, ProfileWith("7777", std::to_string(debt)));
        EXPECT_EQ(User::ins->GetRewardableSq("gold"), debt);
        EXPECT_EQ(User::ins->GetRewardableSq("ruby"), 3);
        // Starts as true, so a callback that is not called fails the test too.
        bool isPaid = true;
        User::ins->UseMoney({"gold", 1}, [&isPaid](bool paid) { isPaid = paid; });
        EXPECT_FALSE(isPaid);
        User::ins->ChangeRewardable(Rewardable::Q("gold", 300), false);
        EXPECT_EQ(User::ins->GetRewardableSq("gold"), debt + 300);
    }
}

// Neither is anything that the game itself would write, and neither may cost the player anything.
TEST(Save, AHugeNicknameIsCutToTheFieldsLimitAndCrewOfUnknownPlanesIsDropped) {
    TestEngine engine;
    const std::string huge = "에이스" + std::string(10'000'000, 'x');
    StartWith(engine, Store(ReplaceAll(kProfile, R"(에이스 \"1\")", huge),
                            ReplaceAll(kProgress, R"(["kestrel_a"])", R"(["future_a","kestrel_a","../x"])")));
    EXPECT_EQ(Preferences::Get().recovery(), Recovery::None);
    // The limit counts characters, not bytes: the three Korean ones take three bytes each but use
    // up just three places.
    EXPECT_EQ(User::ins->s.nick, "에이스" + std::string(ProfileRecord::kNickCharacterLimit - 3, 'x'));
    EXPECT_EQ(User::ins->sl.crewIds, std::vector<std::string>{"kestrel_a"});
    EXPECT_LT(Preferences::Get().GetString("s").size(), 2000);

    EXPECT_TRUE(User::ins->SetCloudData(R"({"s":)" + ReplaceAll(kProfile, R"(에이스 \"1\")", huge) + R"(,"sl":)" +
                                        kProgress + "}"));
    EXPECT_EQ(CharacterCount(User::ins->s.nick), ProfileRecord::kNickCharacterLimit);
}

// Each entry spoils one kind of thing in a good store. 100,000 open brackets would exhaust the
// stack of a parser that recursed without a limit; 1e300 fits a double but not a float, which ends
// near 3.4e38. The plane that comes twice is once in the profile and once in the progress record,
// and the "idx" edit hits both the daily reward and the random supply.
std::vector<std::pair<const char*, std::string>> DamagedFiles() {
    const std::string good = Store(kProfile, kProgress);
    const std::string brackets(100'000, '[');
    return {
        {"empty file", ""},
        {"file cut short", good.substr(0, good.size() / 2)},
        {"file is a list", "[1]"},
        {"file of brackets", brackets},
        {"file not UTF-8", ReplaceAll(good, "accepted", "\xFF\xFE")},
        {"record cut short", Store(kProfile.substr(0, 200), kProgress)},
        {"record of brackets", Store(kProfile, brackets)},
        {"record is a number", Store(5, kProgress)},
        {"record is null", Store(kProfile, "null")},
        {"no progress record", Store(kProfile, {})},
        {"no profile record", Store({}, kProgress)},
        {"text for a number", ProfileWith("7777", R"("lots")")},
        {"number for a list", ProgressWith(R"(["kestrel_a"])", "3")},
        {"huge whole number", ProfileWith("7777", "99999999999999999999999")},
        {"huge fraction", ProfileWith("1250.0", "1e300")},
        {"null in a list", ProfileWith(R"({"id":"future_token","q":2,"si":0})", "null")},
        {"no experience", ProfileWith(R"({"id":"xp","q":40,"si":-1},)", "")},
        {"no selected plane", ProfileWith("vehicleSs", "lostSs")},
        {"a plane twice", ProgressWith("future_a", "pipit_a")},
        {"gifts below 0", ProgressWith(R"("idx":0)", R"("idx":-1)")},
        {"a date that is none", ProgressWith("5242508834427387904", "yesterday")},
    };
}

TEST(Save, ADamagedOneIsKeptAndTheBackupOrAFirstStartTakesItsPlace) {
    for (const auto& [damage, file] : DamagedFiles()) {
        for (const bool hasBackup : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, {} a backup", damage, hasBackup ? "with" : "without"));
            TestEngine engine;
            SetLogLevel(LogLevel::Error);
            StartWith(engine, file, hasBackup ? Store(kProfile, kProgress) : "");
            EXPECT_EQ(Preferences::Get().recovery(), hasBackup ? Recovery::FromBackup : Recovery::FromNothing);
            // Both values come from the backup's records; after a first start the uid is still
            // empty.
            EXPECT_EQ(User::ins->GetRewardableSq("gold") == 7777, hasBackup);
            EXPECT_EQ(User::ins->s.uid.empty(), !hasBackup);

            engine.Restart();
            StartGame(engine);
            // The second start finds a good file, so the recovery must have been written out and
            // not just kept in memory.
            EXPECT_EQ(Preferences::Get().recovery(), Recovery::None);
            EXPECT_TRUE(ReadFile(engine.dataFolder() / "preferences.damaged-1.json") == file);
        }
    }
}

TEST(Save, ADamagedBackupAndEarlierDamagedFilesAreKeptToo) {
    TestEngine engine;
    // Without a progress record the backup is damaged as well. Kept files take the next free
    // number: 1 is taken, so the main file becomes 2 and the backup 3. The entry for the terms is
    // readable and outlives both records.
    const std::string backup = Store(kProfile, {});
    WriteFile(engine.dataFolder() / "preferences.damaged-1.json", "from last year");
    StartWith(engine, "{", backup);
    EXPECT_EQ(Preferences::Get().recovery(), Recovery::FromNothing);
    EXPECT_EQ(Preferences::Get().GetString("terms"), "accepted");
    EXPECT_EQ(ReadFile(engine.dataFolder() / "preferences.damaged-1.json"), "from last year");
    EXPECT_EQ(ReadFile(engine.dataFolder() / "preferences.damaged-2.json"), "{");
    EXPECT_EQ(ReadFile(engine.dataFolder() / "preferences.damaged-3.json"), backup);
}

TEST(Save, OneThatWouldNotLoadNeverBecomesTheBackup) {
    TestGame game;
    User::ins->UpdateNick("Ace");
    game.RunFrames(1);
    // A profile without planes will not load. The frame before this lets the good save be written,
    // so that there is a copy to fall back on.
    User::ins->s.vehicleSs.clear();
    User::ins->SaveLocal();
    game.Restart();
    EXPECT_EQ(game.TakeErrors(), 1);
    EXPECT_EQ(Preferences::Get().recovery(), Recovery::FromBackup);
    EXPECT_EQ(User::ins->s.nick, "Ace");
}

TEST(Save, ASelectedPlaneWithoutATemplateStaysOwnedAndGivesWay) {
    TestEngine engine;
    StartWith(engine, ProfileWith("pipit_a", "../../0_global"));
    // A plane that has a template takes the first place, while the unknown one keeps its part at
    // level 3.
    EXPECT_EQ(User::ins->s.vehicleSs.at(0)->id, "pipit_a");
    EXPECT_EQ(User::ins->GetVehicleS("../../0_global")->partSs.at(0)->l, 3);
    EXPECT_TRUE(User::ins->GetVehicleS("future_a"));
}

TEST(Save, ABadCloudDocumentChangesNothingAndAGoodOneReplacesBothRecords) {
    TestGame game;
    const ShopRow& row = Balance::ins->shopBalances.front();
    User::ins->PurchaseShopS(row);
    User::ins->PurchaseShopS(row);
    const std::string before = User::ins->GetCloudData();
    const std::string profileOnly = R"({"s":)" + kProfile;
    for (const std::string& document : {std::string(), std::string("[]"), profileOnly, profileOnly + "}",
                                        profileOnly + R"(,"sl":null})", std::string(R"({"s":{},"sl":{}})")}) {
        EXPECT_FALSE(User::ins->SetCloudData(document)) << document;
        EXPECT_EQ(User::ins->GetCloudData(), before);
    }

    EXPECT_TRUE(User::ins->SetCloudData(profileOnly + R"(,"sl":)" + kProgress + "}"));
    EXPECT_EQ(Preferences::Get().GetString("s"), kProfile);
    // Two purchases were made, yet the new record says 1, so the row must look its count up in the
    // current record and not hold on to the old one.
    EXPECT_EQ(row.s().buyCnt, 1);
}

TEST(Save, WhatACloudDocumentHoldsReachesTheLogAsText) {
    TestGame game;
    const std::string spoiled = ReplaceAll(kProgress, "5242508834427387904", "\xFF\xFE");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(User::ins->SetCloudData(R"({"s":)" + kProfile + R"(,"sl":)" + spoiled + "}"));
    LogWarning("이미 보유한 기체 입니다. {}\x1B[2J\nerror: a line of its own", "pipit_a");
    const std::string log = testing::internal::GetCapturedStderr();
    // The raw strings hold a backslash, an x and two digits. The byte itself must be absent,
    // Korean text passes unchanged, and the newline turns into \x0A, so that the text cannot begin
    // a line of its own.
    EXPECT_NE(log.find(R"(\xFF)"), std::string::npos) << log;
    EXPECT_EQ(log.find('\xFF'), std::string::npos) << log;
    EXPECT_NE(log.find(R"(이미 보유한 기체 입니다. pipit_a\x1B[2J\x0Aerror)"), std::string::npos) << log;
}

// Readable saves that the fuzzer found to break the game. Each plays a battle, uses its item, and shows the stars of
// the first area after it.
TEST(Save, AnOddButReadableOnePlaysABattleAndItsItemAndShowsTheStages) {
    struct Odd {
        const char* oddity;
        std::string file;
        const char* areaStars;
    };
    const std::string gold = R"({"id":"gold","q":7777,"si":-1})";
    // The repair kit has si 1. In the first case gold claims si 0 next to it, and the kit must
    // still be the item in battle.
    const std::string withAKit = ReplaceAll(kProfile, gold, gold + R"(,{"id":"hpA","q":5,"si":1})");
    // The stars shown add up the area's stages: 3 + 2 = 5 of 30. In the second case 3 + 2147483647
    // would overflow an int, so the sum stops at the largest one.
    const Odd saves[] = {
        {"something that is no consumable marked as equipped",
         Store(ReplaceAll(withAKit, gold, R"({"id":"gold","q":7777,"si":0})"), kProgress), "5/30"},
        {"stars beyond counting",
         Store(withAKit, ReplaceAll(kProgress, R"({"stageIdx":1,"star":2})", R"({"stageIdx":1,"star":2147483647})")),
         "2147483647/30"},
    };
    for (const auto& [oddity, file, areaStars] : saves) {
        SCOPED_TRACE(oddity);
        Playthrough play;
        WriteFile(play.dataFolder() / "preferences.json", file);
        play.Restart("--stage 4");
        play.Do("until button btn_item 10; wait 2; tap btn_item; wait 0.3");
        EXPECT_TRUE(play.Shows(Translate("AlreadyHpMaxMsg")))
            << "the repair kit is the item, and the plane needs no repair";
        play.Do("tap btn_pause; wait 0.4; tap btn_leave; until scene 2_lobby 5; wait 1");
        EXPECT_TRUE(play.Shows(areaStars));
    }
}

// The extra second gives a message that opens with the lobby time to appear.
void AwaitLobby(Playthrough& play) {
    play.Do("until scene 2_lobby 20; wait 1");
}

TEST(Save, ThePlayerIsToldOfDamageOnceAndOfAFailedWrite) {
    Playthrough play;
    AwaitLobby(play);
    EXPECT_FALSE(play.Shows("damaged"));
    const std::string id = User::ins->s.uid;
    EXPECT_EQ(id.size(), 36U);

    WriteFile(play.dataFolder() / "preferences.json", "{");
    play.Restart();
    AwaitLobby(play);
    EXPECT_TRUE(play.Shows("last good copy"));
    EXPECT_EQ(User::ins->s.uid, id);

    play.Restart();
    AwaitLobby(play);
    EXPECT_FALSE(play.Shows("damaged"));
    const fs::path obstacle = play.dataFolder() / "preferences.json.tmp";
    // A folder in the place of the temporary file makes the next write fail.
    fs::create_directory(obstacle);
    User::ins->UpdateNick("Ace");
    play.Do("wait 0.5");
    EXPECT_TRUE(play.Shows("Could not save"));
    EXPECT_EQ(play.TakeErrors(), 1);
}

TEST(Save, RestartingThroughTheSplashKeepsItAndThePicturesSize) {
    Playthrough play;
    AwaitLobby(play);
    User::ins->UpdateNick("Ace");
    // The Ref turns false once the old User is gone, which shows that the one after the splash was
    // loaded from the save and not carried over.
    const Ref<User> before = User::ins;
    const float scale = Screen::Get().renderScale();

    GameManager::Instance->MoveSplash();
    play.Do("until scene 0_splash 1");
    AwaitLobby(play);
    EXPECT_FALSE(before);
    EXPECT_EQ(User::ins->s.nick, "Ace");
    // The restart must not apply the scale on top of itself, nor leave a second GameManager
    // behind.
    EXPECT_EQ(Screen::Get().renderScale(), scale);
    EXPECT_EQ(World::Get().FindAll<GameManager>().size(), 1U);
}

}  // namespace
}  // namespace vantoria
