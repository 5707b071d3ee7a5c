// What a player's purchases survive: the game being killed, a full disk, and the game being started twice.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "app/launch.h"
#include "combat/flight/flight.h"
#include "data/balance.h"
#include "data/stored_save.h"
#include "data/user.h"
#include "engine/assets/localization.h"
#include "engine/core/random.h"
#include "engine/device/desktop/stand_ins.h"
#include "engine/device/preferences.h"
#include "engine/ui/inspection.h"
#include "foundation/widgets/notices.h"
#include "services/purchases/iap_manager.h"
#include "support/lobby_visit.h"
#include "support/owned.h"
#include "support/sortie.h"

namespace vantoria {
namespace {

constexpr int kFortune = 100'000'000;
constexpr int kRubiesInAPack = 100;
constexpr const char* kOpenKitShop = "until button btn_hangar 3; tap btn_hangar; tap btn_hpA; wait 0.3";

void CloseReveals(Playthrough& play) {
    while (play.Try("tap UIShowReward.Hide")) play.Do("wait 0.25");
}

// The wait for the reveal makes this return only once the purchase has been answered, and closing
// the reveal clears the screen for the next tap.
void BuyRubies(Playthrough& play) {
    IAPManager::Instance->BuyProductId("ruby_1");
    play.Do("until button btn_store_buy 1; tap btn_store_buy; until button UIShowReward.Hide 3");
    CloseReveals(play);
}

// Lets a copy of this process go on with the purchases, and kills it a moment after its first.
void KillWhile(const std::function<void()>& buy, std::chrono::microseconds after) {
    // The pipe carries one byte from the child once its first purchase is through, so that the
    // delay counts from there and not from the fork.
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    char sign = 0;
    if (child == 0) {
        try {
            buy();
            // The write stands in the loop's initialiser and so happens once; after it the child
            // buys without end, until it is killed.
            for (const bool isHeard = write(ends[1], &sign, 1) == 1; isHeard;) buy();
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
        }
        // Leaves without running destructors and exit handlers in the copy, which could tidy up
        // what still belongs to the parent.
        _exit(1);
    }
    // With the parent's writing end closed, a child that dies before its first purchase makes the
    // read return 0; otherwise the read would wait forever.
    close(ends[1]);
    EXPECT_EQ(read(ends[0], &sign, 1), 1);
    close(ends[0]);
    std::this_thread::sleep_for(after);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";
}

// "./test long" repeats this one, with other moments each time.
TEST(SuddenEnd, AfterAKillWhileBuyingTheSaveLoadsAndMoneyAndGoodsAgree) {
    constexpr int kKills = 10;
    constexpr int kLatestMicroseconds = 60'000;
    Random moments(testing::UnitTest::GetInstance()->random_seed());
    LobbyVisit play;
    const Rewardable::Q price = Balance::BuyRq("hpA");
    const int kitsInAPack = Rewardable::Q("hpA", 1).r()->cntPerPack;
    const int kitsAtFirst = Owned("hpA"), rubiesAtFirst = Owned("ruby");
    play.Own("gold", kFortune);

    // The checks stand before the break, so they run eleven times for ten kills, and the state
    // after the last kill is checked too.
    for (int kills = 0;; ++kills) {
        // The store hands over what was paid for and not yet confirmed.
        IAPManager::Instance->Init();
        play.Do("wait 0.1");
        const Json sales = StandIns::ReadLedger("test_store.json")["sales"];
        // With 3 sales in the ledger, exactly 300 rubies must have come, none lost and none handed
        // out twice. Before the first sale the entry is null, which counts as 0.
        ASSERT_EQ(Owned("ruby") - rubiesAtFirst, kRubiesInAPack * (sales.IsNull() ? 0 : sales.AsInt()));
        // Multiplied crosswise to do without division: were a pack 5 kits for 200 gold, two packs
        // would give 400 * 5 on the left and 10 * 200 on the right. It fails if a save holds the
        // spent gold without the kits, or the reverse.
        ASSERT_EQ((kFortune - Owned("gold")) * kitsInAPack, (Owned("hpA") - kitsAtFirst) * price.q());
        if (kills == kKills) break;

        CloseReveals(play);
        play.Do(kOpenKitShop);
        // The first purchase differs from kill to kill: with kills at 0 the child buys pack, pack,
        // rubies; with 2 it begins with rubies.
        int turn = kills;
        const auto buy = [&] { ++turn % 3 == 0 ? BuyRubies(play) : void(play.Do("tap btn_buyPack")); };
        KillWhile(buy, std::chrono::microseconds(moments.Range(0, kLatestMicroseconds)));

        // This process has changed nothing since it last saved, so it leaves the files as the dead one left them.
        play.Restart();
        ASSERT_EQ(Preferences::Get().recovery(), Preferences::Recovery::None);
        play.Do("until scene 2_lobby 15");
    }
    // The equations above also hold if nothing was ever bought, so these two make sure that
    // purchases came through.
    EXPECT_GT(Owned("ruby"), rubiesAtFirst);
    EXPECT_GT(Owned("hpA"), kitsAtFirst);
}

// While it lasts, a write to a file breaks off after a few bytes.
class FullDisk {
public:
    FullDisk() {
        constexpr rlim_t kFreeBytes = 200;
        getrlimit(RLIMIT_FSIZE, &before);
        // Lowers just the soft limit. An ordinary process may not raise a lowered hard limit
        // again, and the destructor could not restore it.
        const rlimit full{kFreeBytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handlerBefore);
    }

private:
    rlimit before{};
    // Initialised before the constructor's body lowers the limit: by default SIGXFSZ ends the
    // process, while ignored it lets the write fail with an error.
    sighandler_t handlerBefore = std::signal(SIGXFSZ, SIG_IGN);
};

TEST(SuddenEnd, AFullDiskIsReportedAndLosesNeitherTheSaveNorAPaidPurchase) {
    LobbyVisit play;
    play.Own("gold", kFortune);
    IAPManager::Instance->Init();
    play.Do(kOpenKitShop);
    play.Do("tap btn_buyPack");
    // The state after a purchase made while saving still worked. The second pack, bought on the
    // full disk, must later be gone together with its price.
    const int gold = Owned("gold"), kits = Owned("hpA"), rubies = Owned("ruby");
    bool isTold = false;
    {
        const FullDisk fullDisk;
        play.Do("tap btn_buyPack; wait 0.5");
        // Read while the toast is up but judged after the block, as the limit holds for every file
        // this process writes, a redirected test report included.
        isTold = play.Shows(Translate("SaveFailedMsg"));
        BuyRubies(play);  // The store's own ledger still fits.
        play.ComeBack();
    }
    EXPECT_TRUE(isTold);
    EXPECT_GE(play.TakeErrors(), 1);

    play.ComeBack();
    IAPManager::Instance->Init();
    play.Do("wait 0.1");
    EXPECT_FALSE(std::filesystem::exists(play.dataFolder() / "preferences.damaged-1.json"));
    EXPECT_EQ(Owned("gold"), gold);
    EXPECT_EQ(Owned("hpA"), kits);
    EXPECT_EQ(Owned("ruby"), rubies + kRubiesInAPack);
}

// Something else where the save goes is no matter of free space, and a whole stage must not go by unsaved and untold.
TEST(SuddenEnd, WhileSavesFailEachPurchaseRemindsThePlayerOfTheTrueCause) {
    LobbyVisit play;
    play.Own("gold", kFortune);
    play.Do(kOpenKitShop);
    // A folder under this name cannot be opened for writing as a file, however much space is free.
    const std::filesystem::path obstacle = play.dataFolder() / "preferences.json.tmp";
    std::filesystem::create_directory(obstacle);
    const std::string told = Translate("SaveFailedBlockedMsg");
    for (int purchase = 0; purchase < 3; ++purchase) {
        play.Do("tap btn_buyPack; wait 0.5");
        EXPECT_TRUE(play.Shows(told)) << purchase;
        EXPECT_FALSE(play.Shows(Translate("SaveFailedMsg"))) << purchase;
        // Outlasts the toast, so that the next round sees a new one and not a leftover.
        play.Do("wait 6");
        EXPECT_FALSE(play.Shows(told)) << purchase;
    }
    // Three failed purchases log one error, though the player is told three times.
    EXPECT_EQ(play.TakeErrors(), 1);

    std::filesystem::remove(obstacle);
    const int kits = Owned("hpA");
    // No purchase follows the removal, so the kits survive only if the game saves again without
    // one, in this wait or on restarting.
    play.Do("wait 2.5");
    play.Restart();
    play.Do("until scene 2_lobby 15");
    EXPECT_EQ(Owned("hpA"), kits);
}

TEST(SuddenEnd, EachCauseOfAFailedSaveFitsItsToastInBothLanguages) {
    for (const char* language : {"en", "ko"}) {
        LobbyVisit play(fmt::format("--language {}", language));
        for (const char* term : {"SaveFailedMsg", "SaveFailedDeniedMsg", "SaveFailedBlockedMsg", "SaveFailedInUseMsg",
                                 "SaveFailedDiskMsg"}) {
            ShowToastOf(term);
            play.Do("wait 0.4");
            const std::vector<VisibleText> shown = VisibleTexts();
            const auto toast = std::ranges::find(shown, Translate(term), &VisibleText::text);
            ASSERT_NE(toast, shown.end()) << language << " " << term;
            EXPECT_TRUE(toast->fits) << language << " " << term;
            play.Do("wait 3");
        }
    }
}

TEST(SuddenEnd, WhileSavesFailTheLobbyRemindsThePlayerAfterABattle) {
    Sortie sortie(1, Sortie::StageText(1, R"("steps": [{"type": 5, "duation": 60}])"));
    sortie.TakeOff();
    std::filesystem::create_directory(sortie.play.dataFolder() / "preferences.json.tmp");
    const std::string told = Translate("SaveFailedBlockedMsg");
    User::ins->UpdateNick("Ace");
    sortie.Do("wait 0.5");
    EXPECT_TRUE(sortie.play.Shows(told));
    sortie.Do("wait 6");
    // The old toast must be gone, or the check in the lobby could pass on it.
    ASSERT_FALSE(sortie.play.Shows(told));

    // Back to the lobby that a player sees, with its toasts.
    const auto lobby = GameEngineOptions().assetFolders.front() / "scenes/2_lobby.json";
    sortie.AddAsset("scenes/2_lobby.json", ReadFile(lobby).value());
    Sortie::Kill(sortie.player());
    ASSERT_EQ(sortie.AwaitResult(6), "fail");
    sortie.Do("until button GM.Restart 3; tap GM.Restart; until scene 2_lobby 1; wait 0.5");
    EXPECT_TRUE(sortie.play.Shows(told));
    EXPECT_EQ(sortie.play.TakeErrors(), 1);
}

TEST(SuddenEnd, ASecondCopyOfTheProgramSaysWhyItWillNotStartAndLeavesTheSaveAlone) {
    const LobbyVisit play;
    const auto save = [&] { return ReadFile(play.dataFolder() / "preferences.json"); };
    const auto before = save();
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("vantoria");
    const auto startAnother = [&] {
        // Without a window system, as a script starts it, the refusal waits for nobody to close its box.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        execl(program.c_str(), "vantoria", "--data-dir", play.dataFolder().c_str(), nullptr);
    };
    // The statement runs in a child process, so the changed environment and the execl leave this
    // one as it is, with its visit still open on the data folder. Should execl fail, it returns
    // and the expectation fails.
    EXPECT_EXIT(startAnother(), testing::ExitedWithCode(1), "already running");
    EXPECT_EQ(save(), before);
}

}  // namespace
}  // namespace vantoria
