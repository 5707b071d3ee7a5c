/*
 * Builds the list of readers that the fuzzer feeds, each with good samples to spoil. Some readers
 * only parse the text, while others put it into the running game and drive that through a battle
 * or the lobby. Those share one driver and the global User, Balance and Statics, so what one
 * leaves behind is what the next one starts from. A refused text comes back as false, but a driver
 * command that fails throws right through the reader.
 */
#include "fuzz/readers.h"

#include "battle/stage/stage_serializer.h"
#include "data/balance.h"
#include "data/stored_save.h"
#include "data/user.h"
#include "engine/device/preferences.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "foundation/csv.h"
#include "foundation/game_manager.h"
#include "sdk/more/catalogue.h"

namespace vantoria::fuzz {
namespace {

constexpr int kSampleSaves = 4;
// PlaySave and PlayStage both play this one, so PlayStage has to put the shipped data back.
constexpr int kPlayedStage = 1;

// The names in it belong together: ReadCatalogue asks for "self", which APPS leads to "games",
// which is a key of CATEGORYS.
constexpr const char* kCatalogue = R"({"APPS": {"self": "games"}, "CATEGORYS": {"games": "http://host/games"},
    "DENY_APPID": "banned|barred", "RATE": "5", "BG_IMG_URL_ROW": "a", "BG_IMG_URL_COL": "a", "GOTIT_IMG_URL": "b",
    "ICONBACK_IMG_URL": "c", "MORE_IMG_URL": "d", "START_IMG_URL": "e", "X_IMG_URL": "f", "PACKAGE": [
        {"AOS_PACKAGE": "one", "IMG_URL": "i", "AOS_ALLOW_CONTRY_CODE": "kr|jp", "AOS_DENY_CONTRY_CODE": "empty"},
        {"AOS_PACKAGE": "two", "IMG_URL": "j", "AOS_ALLOW_CONTRY_CODE": "all", "AOS_DENY_CONTRY_CODE": "us"}]})";
// Holds a comma, doubled quotes and a line break within quotes, both kinds of line ending, and a
// row of empty fields.
constexpr const char* kTable = "id,name,rate\r\n1,\"a, \"\"b\"\"\nc\",0.5\n2,one<br>two<c>[Newline]셋,-3e2\n,,\n";

// Only an Error counts as a refusal. Any other exception passes through to the caller and so
// becomes a finding.
bool Accepts(const auto& read) {
    try {
        read();
        return true;
    } catch (const Error&) {
        return false;
    }
}

void Do(drive::Driver& driver, std::string_view command) {
    const Json answer = driver.Execute(command);
    // Turns a failed answer into an exception. The readers call this outside Accepts, so it is
    // never taken for a refused text.
    if (!answer["ok"].AsBool()) throw Error("{}", answer["error"].AsString());
}

void Enter(drive::Driver& driver, const char* scene) {
    World::Get().LoadScene(scene);
    Do(driver, "wait 0.1");
}

// What is accepted is saved, and must be accepted again.
bool ReadCloudDocument(const std::string& text) {
    SaveRecords save;
    if (!Accepts([&] { save = ReadCloudSave(text); })) return false;
    // Outside Accepts on purpose: if the game's own output is refused, the Error must get out
    // instead of counting as a refusal.
    ReadSave(WriteRecord(save.s).Dump(), WriteRecord(save.sl).Dump());
    return true;
}

// The game starts on any file at all, and gets as far as the lobby.
bool StartOnSaveFile(drive::Driver& driver, const std::string& text) {
    // Comes before the text is written, since a save after that could replace it.
    Preferences::Get().Save();
    WriteFile(Device::Get().dataFolder / "preferences.json", text);
    Do(driver, "restart");
    // Taken right after the restart, which is when the text has been read. A text that needed
    // recovery counts as refused, yet the game must still carry out the next command.
    const bool isAccepted = Preferences::Get().recovery() == Preferences::Recovery::None;
    Do(driver, "monkey 0");
    return isAccepted;
}

// A save that is accepted can be played, in a battle and in the lobby.
bool PlaySave(drive::Driver& driver, const std::string& text) {
    // Counted before the save is taken over, so an error logged while accepting it counts as well.
    // The comparison comes before the last monkey command, whose logged errors are therefore left
    // out.
    const int errorsBefore = LoggedErrorCount();
    if (!User::ins->SetCloudData(text)) return false;
    Statics::GameMode = GameMode::Scenario;
    Statics::StageIdx = kPlayedStage;
    Enter(driver, kBattleScene);
    Do(driver, "fly 6");
    Enter(driver, kLobbyScene);
    if (LoggedErrorCount() != errorsBefore) throw Error("an error was logged");
    Do(driver, "monkey 60");
    return true;
}

// The game may log what is wrong with a stage, but it carries on.
bool PlayStage(drive::Driver& driver, const std::string& text) {
    // A text that does not parse is turned away here, before the shared balance is touched.
    if (!Accepts([&] { StageData::Parse(text); })) return false;
    const std::string shipped = std::exchange(Balance::ins->stageBalances[kPlayedStage].data, text);
    Statics::GameMode = GameMode::Scenario;
    Statics::StageIdx = kPlayedStage;
    Enter(driver, kBattleScene);
    Do(driver, "fly 12");
    // Asked before the lobby is entered. A game that has left the battle scene by itself makes the
    // stage count as not accepted.
    const bool isPlayed = World::Get().sceneName() == kBattleScene;
    Balance::ins->stageBalances[kPlayedStage].data = shipped;
    Enter(driver, kLobbyScene);
    Do(driver, "monkey 0");
    return isPlayed;
}

bool ReadStage(const std::string& text) {
    return Accepts([&] {
        for (const std::string& area : StageData::Parse(text).areas) {
            const StageEntry entry(area);
            // Without a ^ the find gives npos and the whole placement is read. The vector is
            // dropped, as only a refusal matters here.
            StageSerializer::StrToVec3(entry.placement.substr(0, entry.placement.find('^')));
            if (entry.isSpawnerZone()) SpawnerSettings::Parse(entry.settings);
        }
    });
}

bool ReadCatalogue(const std::string& text) {
    const bool hasAddress = Accepts([&] { Kelvro::FindCategoryAddress(Json::Parse(text), "self"); });
    // The second call stands left of the && so that it runs even when the first was refused. With
    // the operands swapped, a missing address would keep ReadCategoryFor from seeing the text.
    return Accepts([&] { Kelvro::ReadCategoryFor(Json::Parse(text), {"self", "kr"}); }) && hasAddress;
}

// Nothing may be refused here: without Accepts, even an Error is a finding.
bool ReadTable(const std::string& text) {
    ReadWordList(text);
    CSVReader::ReadText(text);
    return true;
}

std::vector<std::string> ShippedStages() {
    std::vector<std::string> stages;
    for (const auto& row : Balance::ins->stageBalances) {
        // Twist has to parse its sample, so rows without data are of no use.
        if (!row.data.empty()) stages.push_back(row.data);
    }
    return stages;
}

}  // namespace

std::vector<Reader> AllReaders(drive::Driver& driver) {
    std::vector<std::string> documents, files;
    // The game plays on between the rounds, so each pair of samples comes from a later state than
    // the one before.
    for (int i = 0; i < kSampleSaves; ++i) {
        Do(driver, "monkey 400");
        documents.push_back(User::ins->GetCloudData());
        files.push_back(ReadFile(Device::Get().dataFolder / "preferences.json").value());
    }
    const std::vector<std::string> stages = ShippedStages();
    // The driver is bound by reference, so it must outlive the readers. The flag after the samples
    // tells whether Twist may be used on them.
    return {{"save file", files, true, std::bind_front(StartOnSaveFile, std::ref(driver))},
            {"cloud document", documents, true, ReadCloudDocument},
            {"save, played", documents, true, std::bind_front(PlaySave, std::ref(driver))},
            {"stage", stages, true, ReadStage},
            {"stage, played", stages, true, std::bind_front(PlayStage, std::ref(driver))},
            {"catalogue", {kCatalogue}, true, ReadCatalogue},
            {"CSV", {kTable}, false, ReadTable}};
}

}  // namespace vantoria::fuzz
