/*
 * Plants known mistakes in the battle's JSON files and expects the asset check to name them. The
 * test walks one table twice: the first pass writes the altered files into the test engine, the
 * second searches the joined messages of a single check for the expected wording. All edits are in
 * place before that check, so one row can prepare the ground for another.
 */
#include <gtest/gtest.h>

#include "engine/assets/asset_check.h"
#include "engine/assets/assets.h"
#include "engine/core/strings.h"
#include "support/test_engine.h"

namespace vantoria {
namespace {

// Mistakes in the battle's assets that would only show in play, each made once; they are checked all together.
TEST(BattleRules, EachTrapInTheBattlesAssetsIsNamed) {
    // Several rows edit the same file, so each must start from the text that earlier rows left. A
    // row without a file expects a second message from the edit before it; a row without a problem
    // only sets up the next one, as with the pause panel's path.
    const struct {
        const char *file, *from, *to, *problem;
    } mistakes[] = {
        {"templates/Stages/Scenarios/auto.json", R"("isAutoGen": true)", R"("isAutoGen": false)",
         "every other stage must be generated"},
        {"templates/Stages/Scenarios/_Generated.json", R"("totalCnt": 9999)", R"("totalCnt": 5)",
         "could run out before the objective is met"},
        {"templates/Stages/Scenarios/_Generated.json", R"("maxCnt": 1, "totalCnt": 3 })",
         R"("maxCnt": 1, "totalCnt": 3, "forceStart": false, "faction": "Hostile" })",
         R"(nothing starts "spawn_ally")"},
        {nullptr, nullptr, nullptr, R"("spawn_ally" is on the wrong side)"},
        {"templates/Stages/Scenarios/_Generated.json", R"("position": [0, 420, -1000])",
         R"("position": [0, 60, -1000])", R"(spawn_player" reaches into the ground)"},
        {"templates/Stages/Scenarios/_Generated.json", R"("name": "battle", "use": "StageEditor/battle")",
         R"("name": "battle", "Area": {})", "the pilots need a Battle zone"},
        {"templates/Combat/FlightSetup.json", R"("kite_a", "midge_a")", R"("kite_a", "wraith_a")",
         R"(generated stage 7 fields "wraith_a" before a stage brings it in)"},
        {"stages/000.json", R"("gold", "rewardableQ": 110 })", R"("gold", "rewardableQ": 110, "isHide": true })",
         R"(000.json: a hidden reward pays "gold")"},
        {"tables/marks.json", R"({ "type": "Tank",)", R"({ "type": "None",)", "the mark Tank has no icon"},
        {"templates/Battle/_Result.json", R"("useTimeScale": false, "completeCallback")",
         R"("useTimeScale": true, "completeCallback")", "would stand still with the clock"},
        {"templates/Battle/_Result.json", R"("then": "UiResult.CancelAd", )", "", R"("fail" leads on to no exit)"},
        {"scenes/3_game.json", R"("uiPause": "/pause")", R"("uiPause": "/canvas/pause")", nullptr},
        {"scenes/3_game.json", R"({ "name": "canvas", "use": "Battle/Hud" },)",
         R"({ "name": "canvas", "use": "Battle/Hud", "children": [{ "name": "pause", "use": "Battle/_Pause" }] },)",
         R"(the pause panel must lie outside "canvas")"},
    };
    TestEngine engine;
    for (const auto& mistake : mistakes) {
        if (!mistake.file) continue;
        const std::string text = Assets::Get().Read(mistake.file);
        // A replacement that finds nothing would leave the file as it was, and the row would fail
        // later with no hint why. Stopping here names the outdated text instead.
        ASSERT_NE(text.find(mistake.from), text.npos) << mistake.from;
        engine.AddAsset(mistake.file, ReplaceAll(text, mistake.from, mistake.to));
    }

    std::string problems;
    for (const std::string& problem : AssetCheck::Run()) problems += problem + "\n";
    for (const auto& mistake : mistakes) {
        if (!mistake.problem) continue;
        EXPECT_NE(problems.find(mistake.problem), problems.npos) << mistake.problem;
    }
}

}  // namespace
}  // namespace vantoria
