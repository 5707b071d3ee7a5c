/*
 * Writes values through the store and compares them with the file on disk, at the end of a frame,
 * on leaving, after a restart and after failed writes. One test kills a child process at varied
 * moments of its saving and starts a new store on what is left. The last test edits the clock's
 * anchor file by hand and compares the clock with the system's.
 */
#include "engine/device/preferences.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "engine/core/files.h"
#include "engine/device/clock.h"
#include "engine/device/device.h"
#include "support/test_engine.h"

namespace vantoria {
namespace {

namespace fs = std::filesystem;

// A missing file and one that does not parse both come back as a null Json.
Json OnDisk(const fs::path& folder) {
    return Json::TryParse(ReadFile(folder / "preferences.json").value_or("")).value_or(Json());
}

TEST(Preferences, AFramesWritesReachTheDiskTogetherWhenItEnds) {
    TestEngine engine;
    Preferences::Get().SetInt("gold", 400);
    Preferences::Get().SetString("plane", "제비");
    Preferences::Get().SetFloat("padX", 0.1F);
    EXPECT_EQ(Preferences::Get().GetInt("gold"), 400);
    EXPECT_TRUE(OnDisk(engine.dataFolder()).IsNull());

    engine.RunFrames(1);
    EXPECT_EQ(OnDisk(engine.dataFolder()).Dump(), R"({"gold":400,"plane":"제비","padX":0.1})");
}

TEST(Preferences, LeavingAndQuittingSaveWithoutAnotherFrame) {
    TestEngine engine;
    Preferences::Get().SetInt("left", 1);
    Device::Get().SetInBackground(true);
    EXPECT_EQ(OnDisk(engine.dataFolder())["left"], Json(1));

    Preferences::Get().SetFloat("quit", 1.1F);
    engine.Restart();
    EXPECT_EQ(Preferences::Get().GetFloat("quit"), 1.1F);
    // A key that holds a number gives the fallback when it is asked for as a text.
    EXPECT_EQ(Preferences::Get().GetString("quit", "not a text"), "not a text");
}

// Pays and takes the goods for ever, and reports each save that has returned.
[[noreturn]] void KeepSaving(const fs::path& folder, int pipe) {
    Preferences preferences(folder);
    // Goes on from the deal the last killed process left, so the numbers keep rising over the
    // rounds.
    for (int deal = preferences.GetInt("paid") + 1;; ++deal) {
        preferences.SetInt("paid", deal);
        // At least 100,000 characters make the save slow enough to be hit in the middle, and the
        // changing length makes successive files differ in size.
        preferences.SetString("ballast", std::string(100'000 + deal % 1000, 'x'));
        preferences.SetInt("goods", deal);
        if (!preferences.Save() || write(pipe, &deal, sizeof deal) < 0) _exit(1);
    }
}

// The last save that the killed process had finished.
int KillWhileSaving(const fs::path& folder, std::chrono::microseconds after) {
    int ends[2];
    if (pipe(ends) != 0) throw Error("no pipe");
    const pid_t child = fork();
    if (child < 0) throw Error("no process");
    if (child == 0) KeepSaving(folder, ends[1]);
    // The parent has to close its copy of the writing end, or the loop that drains the pipe would
    // wait for ever after the child is dead.
    close(ends[1]);

    int finished = 0;
    // Blocks until one save is complete, so the delay starts when the child is already saving.
    EXPECT_EQ(read(ends[0], &finished, sizeof finished), ssize_t{sizeof finished});
    std::this_thread::sleep_for(after);
    kill(child, SIGKILL);
    // Waits until the child is really gone, and its lock with it, before the caller starts a store
    // on the same folder.
    waitpid(child, nullptr, 0);
    while (read(ends[0], &finished, sizeof finished) > 0) continue;
    close(ends[0]);
    return finished;
}

TEST(Preferences, AKillInTheMiddleOfASaveLosesNothingThatWasSaved) {
    const TemporaryFolder folder;
    for (int round = 0; round < 30; ++round) {
        // The delays run from 0 to 29 * 170 = 4930 microseconds, so the kills fall at different
        // points of a save.
        const int finished = KillWhileSaving(folder.path(), std::chrono::microseconds(round * 170));
        const Preferences preferences(folder.path());
        EXPECT_EQ(preferences.recovery(), Preferences::Recovery::None);
        // It may be one more than reported, when the kill comes after a save is complete but
        // before its number is in the pipe.
        EXPECT_GE(preferences.GetInt("paid"), finished);
        // Both are set before each save, so unequal numbers would mean that part of a save was
        // read.
        EXPECT_EQ(preferences.GetInt("goods"), preferences.GetInt("paid"));
    }
}

TEST(Preferences, AFolderThatCannotBeWrittenIsRefusedAtTheStart) {
    // Not even root can create files in /proc, and /dev/null is no folder, so nothing can be made
    // below it.
    EXPECT_THROW(Preferences("/proc"), Error);
    EXPECT_THROW(Preferences("/dev/null/vantoria"), Error);
}

TEST(Preferences, AFailedWriteIsReportedOnceAndTriedAgain) {
    TestEngine engine;
    Preferences& preferences = Preferences::Get();
    preferences.SetInt("gold", 1);
    engine.RunFrames(1);
    const Tracked listener;
    int reports = 0;
    preferences.onSaveFailed.Subscribe(listener, [&] { ++reports; });

    const fs::path obstacle = engine.dataFolder() / "preferences.json.tmp";
    fs::create_directory(obstacle);
    preferences.SetInt("gold", 2);
    EXPECT_FALSE(preferences.Save());
    // The retries in these seconds fail too, but add neither a report nor a logged error.
    engine.RunSeconds(5);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(engine.TakeErrors(), 1);
    EXPECT_EQ(OnDisk(engine.dataFolder())["gold"], Json(1));

    fs::remove(obstacle);
    // Nothing is set again; the store itself still knows that the 2 is unsaved.
    engine.RunSeconds(3);
    EXPECT_EQ(OnDisk(engine.dataFolder())["gold"], Json(2));
}

TEST(Preferences, ASecondRunningCopyIsRefused) {
    const TemporaryFolder folder;
    {
        const Preferences first(folder.path());
        EXPECT_THROW(Preferences{folder.path()}, Error);
    }
    EXPECT_NO_THROW(Preferences{folder.path()});
}

TEST(Clock, KeepsToItsAnchorWhateverTheSystemClockSays) {
    using namespace std::chrono_literals;
    const TemporaryFolder folder;
    const fs::path anchorFile = folder.path() / "clock.json";
    // Each call makes a new Clock, so each reads the anchor file as it is at that moment.
    const auto behindSystem = [&] { return std::chrono::system_clock::now() - Clock(folder.path(), {}).now(); };
    EXPECT_LT(abs(behindSystem()), 10s);

    // As if the system clock had been put forward a day since the game first ran.
    Json anchor = Json::Parse(*ReadFile(anchorFile));
    // An anchor one day earlier looks the same as a system clock one day ahead.
    anchor.Set("date", anchor["date"].AsInt64() - TimeSpan(24h).count());
    WriteFile(anchorFile, anchor.Dump());
    EXPECT_LT(abs(behindSystem() - 24h), 10s);

    // An anchor from another boot no longer counts, so the clock follows the system's time again.
    anchor.Set("boot", "an earlier boot");
    WriteFile(anchorFile, anchor.Dump());
    EXPECT_LT(abs(behindSystem()), 10s);
}

}  // namespace
}  // namespace vantoria
