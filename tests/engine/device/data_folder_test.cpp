// What the store makes of its data folder when someone else has been at it: the lock, links, and files in the way.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "engine/device/preferences.h"
#include "support/test_engine.h"

namespace vantoria {
namespace {

namespace fs = std::filesystem;
using Failure = Preferences::Failure;

// Gives the message of a refused start, or an empty text when the store did start. An empty text
// contains none of the messages searched for, so an unexpected start fails the callers' checks
// too.
std::string StartFailure(const fs::path& folder) {
    try {
        const Preferences preferences(folder);
    } catch (const Error& error) {
        return error.what();
    }
    return "";
}

TEST(DataFolder, ALockThatCannotBeTakenRefusesTheStart) {
    enum class Plant { Folder, LinkToNothing, LinkToAFile };
    for (const Plant plant : {Plant::Folder, Plant::LinkToNothing, Plant::LinkToAFile}) {
        const TemporaryFolder folder, outside;
        const fs::path lock = folder.path() / "preferences.lock", elsewhere = outside.path() / "someone's file";
        if (plant == Plant::LinkToAFile) WriteFile(elsewhere, "kept");
        if (plant == Plant::Folder) fs::create_directory(lock);
        // With LinkToNothing the target is not created, so a lock opened through the link would
        // make a new file in the outside folder. The check that it has no content would notice.
        if (plant != Plant::Folder) fs::create_symlink(elsewhere, lock);

        const int name = static_cast<int>(plant);
        EXPECT_NE(StartFailure(folder.path()).find("cannot take the lock"), std::string::npos) << name;
        EXPECT_EQ(ReadFile(elsewhere), plant == Plant::LinkToAFile ? std::optional<std::string>("kept") : std::nullopt)
            << name;
        // The refusal has to come before the first write of a save.
        EXPECT_FALSE(fs::exists(folder.path() / "preferences.json")) << name;
    }
}

TEST(DataFolder, AFolderRemovedDuringPlayIsLockedAgainBeforeAnythingIsWritten) {
    const TemporaryFolder parent;
    const fs::path folder = parent.path() / "data";
    Preferences playing(folder);
    playing.SetInt("gold", 1);
    ASSERT_TRUE(playing.Save());

    // This takes the lock file away with the folder, so a lock held on the removed file no longer
    // keeps a second copy out of a new folder of the same name.
    fs::remove_all(folder);
    playing.SetInt("gold", 2);
    EXPECT_TRUE(playing.Save());
    // The refusal shows that the save made the folder anew and also took the lock in it.
    EXPECT_NE(StartFailure(folder).find("already running"), std::string::npos);

    // Another copy that started on the empty place in the meantime keeps it, also once it has quit.
    fs::remove_all(folder);
    {
        Preferences other(folder);
        other.SetInt("gold", 7);
        ASSERT_TRUE(other.Save());
        playing.SetInt("gold", 3);
        EXPECT_FALSE(playing.Save());
        EXPECT_EQ(playing.failure(), Failure::InUse);
    }
    playing.SetInt("gold", 4);
    // The other copy has quit and its lock is free, yet saving now would replace its 7 with a 4
    // from a game that never read it.
    EXPECT_FALSE(playing.Save());
    EXPECT_EQ(Json::Parse(*ReadFile(folder / "preferences.json"))["gold"], Json(7));
}

TEST(DataFolder, NothingIsWrittenThroughALinkThatTheGameDidNotMake) {
    const TemporaryFolder folder, outside;
    const fs::path victim = outside.path() / "victim.txt";
    WriteFile(victim, "precious");

    // One planted where the save goes first.
    const fs::path temporary = folder.path() / "preferences.json.tmp";
    {
        Preferences preferences(folder.path());
        // The link is planted after the start, at the name a save is first written to. Writing
        // through it would overwrite the victim.
        fs::create_symlink(victim, temporary);
        preferences.SetInt("gold", 1);
        EXPECT_FALSE(preferences.Save());
        EXPECT_EQ(preferences.failure(), Failure::InTheWay);
        EXPECT_EQ(ReadFile(victim), "precious");
        EXPECT_TRUE(fs::is_symlink(temporary));
        fs::remove(temporary);
    }

    // A save that is a link is not read, and so cannot be replaced unnoticed.
    const fs::path save = folder.path() / "preferences.json";
    // Removing a file that is not there is no error, so this holds whether or not a save exists by
    // now.
    fs::remove(save);
    fs::create_symlink(victim, save);
    EXPECT_NE(StartFailure(folder.path()).find("is a link"), std::string::npos);
    EXPECT_TRUE(fs::is_symlink(save));
    EXPECT_EQ(ReadFile(victim), "precious");
}

TEST(DataFolder, WhatAWriteThatWasCutShortLeftIsNoObstacle) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "clock.json";
    WriteFile(file.string() + ".tmp", "{\"half");
    // The write goes by way of the same .tmp name, so it meets the half-written text and has to
    // get past it.
    WriteFile(file, "{}");
    EXPECT_EQ(ReadFile(file), "{}");
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
}

TEST(DataFolder, AFailedWriteNamesTheFileAtFaultAndItsCause) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "preferences.json";
    fs::create_directory(file.string() + ".tmp");
    try {
        WriteFile(file, "{}");
        // Without this, a write that threw nothing would skip the catch block and the test would
        // pass unchecked.
        ADD_FAILURE() << "written";
    } catch (const WriteError& error) {
        // The message names the .tmp path, where the folder stands, and not the path the caller
        // passed.
        EXPECT_STREQ(error.what(), fmt::format("cannot write {}.tmp: it is a folder", file.string()).c_str());
        EXPECT_EQ(error.code, EISDIR);
    }
}

TEST(DataFolder, ABackupThatCannotBeWrittenLeavesAGoodSaveAlone) {
    TestEngine engine;
    Preferences& preferences = Preferences::Get();
    const Tracked listener;
    int reports = 0;
    preferences.onSaveFailed.Subscribe(listener, [&] { ++reports; });
    preferences.SetInt("gold", 1);
    engine.RunFrames(1);

    // Only the way to the backup is blocked; the save has a .tmp name of its own and still goes
    // through.
    fs::create_directory(engine.dataFolder() / "preferences.bak.json.tmp");
    preferences.SetInt("gold", 2);
    EXPECT_TRUE(preferences.Save());
    const auto written = fs::last_write_time(engine.dataFolder() / "preferences.json");
    // Long enough for a retry. If the failed backup counted as a failed save, the file would be
    // written again and its time would change.
    engine.RunSeconds(5);
    EXPECT_EQ(fs::last_write_time(engine.dataFolder() / "preferences.json"), written);
    EXPECT_EQ(preferences.failure(), Failure::None);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(Json::Parse(*ReadFile(engine.dataFolder() / "preferences.json"))["gold"], Json(2));
}

// As root every folder can be written, so the game is played by somebody else, in a process of its own.
[[noreturn]] void SaveIntoAFolderMadeReadOnly() {
    constexpr uid_t kNobody = 65534;
    // The group goes first, because after setuid the process may no longer change it. Exit code 2
    // keeps a failed switch of user apart from a failed check, which gives 1.
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
    bool isToldTruly = false;
    {
        // Made after the switch of user, so that the new user owns the folder and may change its
        // mode.
        const TemporaryFolder folder;
        Preferences preferences(folder.path());
        preferences.SetInt("gold", 1);
        const bool wasSaved = preferences.Save();
        chmod(folder.path().c_str(), 0555);
        preferences.SetInt("gold", 2);
        // The first save counts as well, so a folder that could never be written does not pass for
        // one made read-only.
        isToldTruly = wasSaved && !preferences.Save() && preferences.failure() == Failure::NotAllowed;
        // The files can be removed only from a folder that is writable again.
        chmod(folder.path().c_str(), 0755);
    }
    // _exit runs no destructors, so the block above has to end first for the store and the folder
    // to be cleaned up.
    _exit(isToldTruly ? 0 : 1);
}

TEST(DataFolder, AReadOnlyFolderIsToldApartFromAFullDisk) {
    // The statement runs in a child process, so the changed user does not carry over to other
    // tests.
    EXPECT_EXIT(SaveIntoAFolderMadeReadOnly(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace vantoria
