/*
 * Spoils the game's own data in one engine, runs the asset check once and searches its report for
 * the words that each mistake must bring about. The first mistakes are edits to existing files,
 * listed in a table; the rest are whole files put in afterwards. Because one run covers them all,
 * no mistake may stop the check before it reaches the others.
 */
#include <gtest/gtest.h>

#include "engine/assets/asset_check.h"
#include "engine/assets/assets.h"
#include "engine/core/strings.h"
#include "support/test_engine.h"

namespace vantoria {
namespace {

// Checking everything takes a while, so all the mistakes are made at once.
TEST(DataRules, EachKindOfMistakeInTheTablesIsNamed) {
    // A row is a file, the text to find, its replacement and a part of the expected message. The
    // replacement can touch half a value: a minus put before a "dm" number would turn 1.5 into
    // -1.5, and a 9 put before each ad unit's id leaves the units that the game asks for missing.
    const struct {
        const char *file, *from, *to, *problem;
    } mistakes[] = {
        {"tables/first_start.json", R"("uid": "")", R"("uid": "mine")", "with a uid"},
        {"tables/first_start.json", R"("hpB")", R"("hpZ")", R"(no entry for "hpB")"},
        {"tables/first_start.json", R"("si": -1)", R"("si": 0)", R"(si of "gold" must be -1)"},
        {"tables/rank_rewards.json", R"("gold")", R"("pipit_a")", R"(rank rewards: "pipit_a" is no currency)"},
        {"stages/000.json", R"("gold", "rewardableQ": 165)", R"("pipit_a", "rewardableQ": 165)",
         R"(000.json: "pipit_a" is no currency)"},
        {"tables/star_rewards.json", R"("s": { "id": ")", R"("s": { "id": "x)", "needs an s.id equal"},
        {"tables/stages.json", R"("dm": )", R"("dm": -)", "row 150 needs multipliers above 0"},
        {"tables/prices.json", "crewSlot_0_A", "nothing", R"(no template for "nothing")"},
        {"tables/rank_rewards.json", R"("rank": 2,)", R"("rank": 1,)", "ranks of the rank rewards: 1 comes twice"},
        {"tables/shop.json", R"("Daily")", R"("AddSec")", "its schedule must be None or Daily"},
        {"tables/daily_rewards.json", R"("time": 0)", R"("time": 3600)", "a wait must be under an hour"},
        {"tables/ad_units.json", R"("id": ")", R"("id": "9)", "there is no ad unit"},
        {"tables/ad_units.json", R"("id": ")", R"("id": "9)", "there is no unit 1, which the game shows"},
        {"tables/ad_units.json", R"("id": ")", R"("id": "9)", "there is no unit 2, which the game shows"},
        {"texts/common.json", "{0}을(를)", "{1}을(를)", "F1_BuyMsg has other placeholders"},
        {"scenes/2_lobby.json", R"({ "name": "main", "use": "Lobby/Main" },)",
         R"({ "name": "main", "use": "Lobby/Main" }, { "name": "pool2", "PoolManager": {} },)",
         "the pool must lie outside the canvas"},
        {"scenes/2_lobby.json", R"({ "name": "options", "use": "Lobby/Options" })",
         R"({ "name": "options", "use": "Lobby/Options", "active": false })", "options must be active at load"},
        {"templates/Lobby/Main.json", R"("UIMain": { "root": "root")", R"("UIMain": { "root": ".")",
         "a screen's root must lie below its object"},
        {"templates/Lobby/_PlaneList.json", R"("name": "li_plane", "active": false,)", R"("name": "li_plane",)",
         R"(the row template "li_plane" must be inactive)"},
        {"tables/prices.json", R"("id": "gatling_1")", R"("id": "gatling_9")",
         R"(the part "gatling_1" has no price row)"},
        {"templates/Parts/Weapons/_weapon.json", R"("s": { "id": "$id" })", R"("s": { "id": "$id", "si": 0 })",
         R"("gatling_1" must have an si of -1)"},
        {"texts/common.json", R"("ko": "상점")", R"("kr": "상점")", "Store has no Korean text"},
        // The first start's gates must be up before anything hides the intro's views, and agree to nothing yet.
        {"scenes/1_intro.json", R"("uiInit": "#uiInit")", R"("uiInit": "/terms")",
         "terms lies in a view that is hidden"},
        {"scenes/1_intro.json", R"("use": "Services/Consent",)", R"("use": "Services/Consent", "active": false,)",
         "consent must be active at load"},
        {"templates/Services/_Agreement.json", R"("use": "Ui/CheckBox",)", R"("use": "Ui/CheckBox", "isOn": true,)",
         "tgl_terms must start off"},
    };
    TestEngine engine;
    for (const auto& mistake : mistakes) {
        // Rows for one file build on each other, so Read has to return the text as the rows before
        // left it: the three ad unit rows put three nines before each id. A text to find that no
        // longer occurs would change nothing, and the row would then fail below for want of its
        // message.
        engine.AddAsset(mistake.file, ReplaceAll(Assets::Get().Read(mistake.file), mistake.from, mistake.to));
    }
    // A dateField is a component and a field. "Nothing.taken" fails at the component;
    // "UiAdItemLi.takn" finds it on the object itself through the owner "." and fails at the
    // field.
    engine.AddAsset("scenes/adRow.json",
                    R"({"children": [{"name": "row", "UiAdItemLi": {"dateField": "Nothing.taken", "adUnit": "7"}},
                        {"name": "misspelt", "UiAdItemLi": {"dateOwner": ".", "dateField": "UiAdItemLi.takn", "adUnit": "1"}}]})");
    // Three ways to hold nothing useful follow: a list without entries, a sheet with a heading but
    // no rows, and text that does not parse.
    engine.AddAsset("tables/unlocks.json", "[]");
    engine.AddAsset("tables/bad_words.csv", "word\n\n");
    engine.AddAsset("tables/spare.json", "[{");
    // The folder does not set pooled templates apart, so the same file name in two folders is a
    // clash.
    engine.AddAsset("templates/Air/spark.json", R"({"PoolObject": {}})");
    engine.AddAsset("templates/Sea/spark.json", R"({"PoolObject": {}})");
    // The three rows share the name "row". Small and twin are alike with size 100, so they may
    // share it; large has 200 and clashes.
    engine.AddAsset("scenes/lists.json", R"({"children": [
        {"name": "small", "LIItem": {"prefab": "row"}, "children": [{"name": "row", "size": 100}]},
        {"name": "twin", "LIItem": {"prefab": "row"}, "children": [{"name": "row", "size": 100}]},
        {"name": "large", "LIItem": {"prefab": "row"}, "children": [{"name": "row", "size": 200}]}]})");

    // Joined into one text, the report can be searched for fragments whatever the order of the
    // problems.
    std::string problems;
    for (const std::string& problem : AssetCheck::Run()) problems += problem + "\n";
    for (const auto& mistake : mistakes) EXPECT_NE(problems.find(mistake.problem), problems.npos) << mistake.problem;
    for (const char* problem :
         {R"(adRow/row: UiAdItemLi: dateField "Nothing.taken" names no component)",
          R"(adRow/row: UiAdItemLi: there is no ad unit "7" to show)",
          R"(adRow/misspelt: UiAdItemLi: UiAdItemLi has no text field "takn")", "tables/unlocks.json is empty",
          "tables/bad_words.csv is empty", "tables/spare.json cannot be read"}) {
        EXPECT_NE(problems.find(problem), problems.npos) << problem;
    }
    EXPECT_NE(problems.find("Air/spark and Sea/spark have the same name"), problems.npos);
    EXPECT_NE(problems.find("lists/small/row and lists/large/row have the same name"), problems.npos);
    // The one check for silence: equal rows must raise no alarm.
    EXPECT_EQ(problems.find("lists/twin"), problems.npos);
}

}  // namespace
}  // namespace vantoria
