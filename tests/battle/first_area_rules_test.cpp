#include <gtest/gtest.h>

#include "engine/assets/asset_check.h"
#include "engine/assets/assets.h"
#include "engine/core/strings.h"
#include "support/test_engine.h"

namespace vantoria {
namespace {

// What would make the first area unfair to a beginner, or leave an enemy's second weapon unable to reach, each made
// once; they are checked all together.
TEST(FirstAreaRules, EachTrapForABeginnerIsNamed) {
    const struct {
        const char *file, *from, *to, *problem;
    } mistakes[] = {
        {"stages/000.json", "spawn_player$330*200*-1150^0*5*0", "spawn_player$330*200*-1150^0*0*0",
         "000.json: flown straight on from the start, the plane meets the ground 4680 units out"},
        // Just beside the first ring, where only a loop would bring the plane.
        {"stages/000.json", "Ring_A_1$160*220*-150", "Ring_A_1$455*200*-610",
         R"(000.json: "Ring_A_1$455*200*-610^0*335*0^1*1*1" lies too close abeam)"},
        {"stages/002.json", "Ring_A_1$-620*130*-480", "Ring_A_1$-620*30*-480",
         R"(002.json: "Ring_A_1$-620*30*-480^0*65*0^1*1*1" sits too low)"},
        // On the far side of the big island.
        {"stages/000.json", "Ring_A_1$-290*220*1160", "Ring_A_1$1300*220*1500",
         R"(000.json: on the way straight to "Ring_A_1$1300*220*1500^0*305*0^1*1*1" the ground comes up)"},
        {"templates/Parts/Weapons/scoutCannon_0_0.json", R"("shot": "@Combat/Shots/ScoutBolt", )", "",
         R"(generated stage 4: "kite_a" carries "scoutCannon_0_0", whose shots fly 1456 units, out of sight)"},
        // Pellets that give out before they reach the nearest that a first scout fires from.
        {"templates/Combat/Shots/ScoutFlak.json", R"("life": 1.6)", R"("life": 0.8)",
         R"(stages/000.json: "kite_a" fires "scoutFlak_0_0" from 400 units out, but its shots give out at 307)"},
        // Short pellets in the second area, where pilots fire from further.
        {"templates/Parts/Weapons/shotGun_0_0.json", R"("power": 14 })",
         R"("power": 14, "shot": "@Combat/Shots/Pellet" })",
         R"(generated stage 12: "kite_a" fires "shotGun_0_0" from 700 units out, but its shots give out at 260)"},
    };
    TestEngine engine;
    std::map<std::string, std::string> changed;
    for (const auto& mistake : mistakes) {
        std::string& text = changed.try_emplace(mistake.file, Assets::Get().Read(mistake.file)).first->second;
        ASSERT_NE(text.find(mistake.from), text.npos) << mistake.from;
        text = ReplaceAll(text, mistake.from, mistake.to);
    }
    for (const auto& [file, text] : changed) engine.AddAsset(file, text);

    std::string problems;
    for (const std::string& problem : AssetCheck::Run()) problems += problem + "\n";
    for (const auto& mistake : mistakes) EXPECT_NE(problems.find(mistake.problem), problems.npos) << mistake.problem;
}

}  // namespace
}  // namespace vantoria
