// Plays the whole campaign and holds it against the figures that it is balanced to. docs/campaign.md tells them.
#include "campaign/career.h"
#include "foundation/statics.h"

namespace {

using namespace vantoria;
using namespace vantoria::campaign;

constexpr int kMostTries = 5;
constexpr int kMostReplays = 70;
// Both ends are allowed: a stage of exactly 45 or 240 seconds passes.
constexpr float kShortestSeconds = 45, kLongestSeconds = 240;
constexpr int kFirstAreaThatNeedsUpgrades = 3;

using Faults = std::vector<std::string>;

void PrintRow(const StageReport& report) {
    const Outcome& last = report.last;
    fmt::print("{:5} {:9} {:5} {:7.0f} {:3.0f}% {:4} {:5} {:5} {:11} {:3} {:5} {:6}\n", report.stageIdx,
               report.isHandMade ? "hand-made" : "generated", report.tries, last.seconds, last.hitPointShare * 100,
               last.kitsUsed, last.score, last.stars, report.plane, report.gunLevel, report.level, report.gold);
    // Shows each row as soon as its stage is done, even when the output goes to a pipe.
    std::fflush(stdout);
}

// Collects faults instead of throwing, so one badly balanced stage does not hide those after it.
void Judge(const StageReport& report, Faults& faults) {
    const auto require = [&](bool holds, std::string_view otherwise) {
        if (!holds) faults.push_back(fmt::format("stage {} {}", report.stageIdx, otherwise));
    };
    require(report.last.isClear, "was not cleared");
    // Only stages past the first area may take more than one try.
    require(report.tries == 1 || report.stageIdx >= Statics::StagesPerArea, "was lost, in the first area");
    // The length is judged for hand-made stages that were won; the time of a lost battle does not
    // tell how long the stage is.
    if (!report.isHandMade || !report.last.isClear) return;
    require(report.last.seconds >= kShortestSeconds, "is too short");
    require(report.last.seconds <= kLongestSeconds, "is too long");
}

void PlayCareer(const LaunchOptions& options, Faults& faults) {
    Career career(options);
    int cleared = 0, defeats = 0, replays = 0, stars = 0;
    fmt::print("stage kind      tries seconds   hp kits score stars plane       gun level   gold\n");
    // Goes on only while every earlier stage was cleared. If stage 4 is never won, cleared stays
    // at 4 while stageIdx becomes 5, and the career ends there.
    for (int stageIdx = 0; stageIdx < Statics::OpenStageCnt && cleared == stageIdx; ++stageIdx) {
        const StageReport report = career.Conquer(stageIdx, kMostTries);
        PrintRow(report);
        Judge(report, faults);
        cleared += report.last.isClear;
        // isClear counts as 0 or 1: a win on the third try adds 2 defeats, and five tries without
        // a win add 5.
        defeats += report.tries - report.last.isClear;
        replays += report.replays;
        stars += report.last.stars;
    }
    fmt::print("{} stages cleared, {} defeats, {} replays for gold, {} stars\n", cleared, defeats, replays, stars);
    if (replays > kMostReplays) faults.emplace_back("too many replays");
}

void TryBossesWithoutUpgrades(const LaunchOptions& options, Faults& faults) {
    for (int area = kFirstAreaThatNeedsUpgrades; area * Statics::StagesPerArea <= Statics::OpenStageCnt; ++area) {
        // The area counts from 1 here, so this is its last stage: with ten stages to an area, area
        // 3 gives index 29. The loop's condition leaves out an area that is not open to its end.
        const int stageIdx = area * Statics::StagesPerArea - 1;
        const Outcome outcome = FlyStartingPlane(options, stageIdx);
        fmt::print("the starting plane {} stage {} after {:.0f} seconds, with {:.0f}% of its hit points\n",
                   outcome.isClear ? "wins" : "loses", stageIdx, outcome.seconds, outcome.hitPointShare * 100);
        // Here a win is the fault.
        if (outcome.isClear) faults.push_back(fmt::format("stage {} needs no upgrades", stageIdx));
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto options = ReadCommandLine(argc, argv, Program::Driver);
        if (!options) return 0;
        SetLogLevel(LogLevel::Warning);
        Faults faults;
        PlayCareer(*options, faults);
        // By now the career and its driver are gone, so the drivers made for these battles never
        // live beside it.
        TryBossesWithoutUpgrades(*options, faults);
        if (LoggedErrorCount() > 0) faults.emplace_back("errors were logged");
        for (const std::string& fault : faults) fmt::print("out of balance: {}\n", fault);
        // Faults and exceptions both exit with 1; only the stream tells them apart, as faults go
        // to standard output.
        return faults.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vantoria-campaign: {}\n", error.what());
        return 1;
    }
}
