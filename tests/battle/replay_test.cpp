// One battle played from recorded input, whose outcome must stay as recorded. A change to the game that is meant to
// move it is recorded anew with tools/record_replay, and the new outcome goes in with that change.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "support/sortie.h"

namespace vantoria {
namespace {

constexpr int kStage = 8;
const std::filesystem::path kFolder = VANTORIA_REPLAY_FOLDER;

// The commands of the script, one a line, without the comments.
std::string Script() {
    const std::string text = ReadFile(kFolder / "dogfight.drive").value();
    std::string script;
    for (const std::string_view line : Split(text, '\n')) {
        if (!line.empty() && line.front() != '#') script += std::string(line) + "; ";
    }
    return script;
}

// Whole units and points: what a change of the game moves, not a compiler's last digit.
Json Rounded(const Json& value) {
    if (value.IsNumber()) return Json(static_cast<int64_t>(std::lround(value.AsDouble())));
    if (value.IsArray()) {
        Json::Array items;
        for (const Json& item : value.AsArray()) items.push_back(Rounded(item));
        return items;
    }
    return value;
}

Json Outcome(const Json& battle) {
    Json outcome;
    for (const char* key : {"stage", "step", "stepType", "targetCnt", "timer", "score", "result"}) {
        outcome.Set(key, Rounded(battle[key]));
    }
    const Json& player = battle["player"];
    outcome.Set("player", Json::Object{{"pos", Rounded(player["pos"])}, {"hp", Rounded(player["hp"])}});
    Json::Array actors;
    for (const Json& actor : battle["actors"].AsArray()) {
        actors.push_back(
            Json::Object{{"name", actor["name"]}, {"pos", Rounded(actor["pos"])}, {"hp", Rounded(actor["hp"])}});
    }
    outcome.Set("actors", actors);
    return outcome;
}

// A member a line, and an actor a line, so that a change shows as the few lines that it moves.
std::string Text(const Json& outcome) {
    std::string text = "{\n";
    for (const auto& [key, value] : outcome.AsObject()) {
        if (key != outcome.AsObject().front().first) text += ",\n";
        text += "  " + Json(key).Dump() + ": ";
        if (!value.IsArray()) {
            text += value.Dump();
            continue;
        }
        text += "[";
        for (const Json& item : value.AsArray())
            text += (&item == &value.AsArray().front() ? "\n    " : ",\n    ") + item.Dump();
        text += "\n  ]";
    }
    return text + "\n}\n";
}

TEST(Replay, TheRecordedBattleEndsAsRecorded) {
    Sortie sortie(kStage, "", "--seed 7");
    const Json outcome = Outcome(sortie.Do(Script() + "state")["battle"]);
    const std::filesystem::path recorded = kFolder / "dogfight.json";
    if (std::getenv("VANTORIA_RECORD_REPLAY")) {
        WriteFile(recorded, Text(outcome));
        GTEST_SKIP() << "recorded anew in " << recorded;
    }
    EXPECT_EQ(Text(outcome), ReadFile(recorded).value_or(""))
        << "The battle ends otherwise than recorded. If that is meant, record it anew with tools/record_replay.";
}

}  // namespace
}  // namespace vantoria
