/*
 * Keeps achievements, scores and events as sections of one JSON ledger and saved games as separate
 * files, then answers the way a remote service would. The helpers read and rewrite the ledger; the
 * methods check the sign-in and the service, do the work at once and pass the result to Reply,
 * which delays only the callback. Until Authenticate has succeeded, nothing is stored and the
 * answers are false or nullopt. The two Show screens skip that check and read the ledger directly.
 */
#include "engine/device/desktop/local_game_service.h"

#include <fmt/chrono.h>

#include "engine/core/files.h"
#include "engine/core/number_text.h"
#include "engine/device/clock.h"
#include "engine/device/desktop/stand_in_dialog.h"
#include "engine/device/desktop/stand_ins.h"
#include "engine/device/device.h"
#include "engine/ui/text.h"

namespace vantoria {
namespace {

using Achievement = GameService::Achievement;
using Score = GameService::Score;

constexpr const char* kLedger = "game_service.json";
constexpr double kComplete = 100;

// The work is done at once, and the caller hears of it later.
template <class Callback, class Result>
void Reply(Callback callback, Result result) {
    // An empty callback queues nothing, yet the work is done all the same, because the arguments
    // were evaluated before this call. The bind owns callback and result, so neither depends on
    // the caller's locals.
    if (callback) StandIns::Get().Later(std::bind(std::move(callback), std::move(result)));
}

// A missing section, or one that is not an object, becomes an empty object, so callers can loop
// over it or look up an id without checking.
Json ReadSection(const char* section) {
    const Json entries = StandIns::ReadLedger(kLedger)[section];
    return entries.IsObject() ? entries : Json(Json::Object{});
}

// Replaces one entry and writes the whole ledger back, with the other sections carried over from
// the file.
bool WriteEntry(const char* section, const std::string& id, Json value) {
    Json entries = ReadSection(section);
    entries.Set(id, std::move(value));
    Json ledger = StandIns::ReadLedger(kLedger);
    ledger.Set(section, std::move(entries));
    return StandIns::WriteLedger(kLedger, ledger);
}

double NumberOr0(const Json& value) {
    return value.IsNumber() ? value.AsDouble() : 0;
}

int64_t IntegerOr0(const Json& value) {
    return value.IsInteger() ? value.AsInt64() : 0;
}

int64_t SecondsSince1970() {
    return std::chrono::floor<std::chrono::seconds>(Clock::Get().now()).time_since_epoch().count();
}

std::vector<Achievement> ReadAchievements() {
    const Json progress = ReadSection("achievements");
    std::vector<Achievement> achievements;
    // Only the percentage is stored and completion is derived from it: 99.5 is still locked, 100
    // is not.
    for (const auto& [id, percent] : progress.AsObject()) achievements.push_back({id, NumberOr0(percent) >= kComplete});
    return achievements;
}

// Best first. With no id, those of every leaderboard.
std::vector<Score> ReadScores(const std::string& id) {
    const Json boards = ReadSection("scores");
    std::vector<Score> scores;
    for (const auto& [board, rows] : boards.AsObject()) {
        if (!rows.IsArray() || (!id.empty() && board != id)) continue;
        for (const Json& row : rows.AsArray()) scores.push_back({IntegerOr0(row["value"]), IntegerOr0(row["date"])});
    }
    // Stable, so equal scores of one board keep the order in which they were reported.
    std::ranges::stable_sort(scores, std::greater(), &Score::value);
    return scores;
}

// The spans roll back from now and do not follow the calendar: Daily starts 86400 seconds ago, and
// what is neither Daily nor AllTime 604800 seconds ago.
int64_t StartOf(GameService::ScoreSpan span) {
    constexpr int64_t kDay = 24 * 60 * 60, kWeek = 7 * kDay;
    if (span == GameService::ScoreSpan::AllTime) return 0;
    return SecondsSince1970() - (span == GameService::ScoreSpan::Daily ? kDay : kWeek);
}

void FillRow(Object& row, const Score& score) {
    const std::time_t date = score.date;
    Ref(Ref(row.Find("txtScore"))->Get<Text>())->SetText(AmountText(static_cast<double>(score.value)));
    // The date is the UTC day, so a score made near midnight can show the day before or after the
    // local one.
    Ref(Ref(row.Find("txtDate"))->Get<Text>())->SetText(fmt::format("{:%Y-%m-%d}", fmt::gmtime(date)));
}

std::filesystem::path FileOf(const GameService::SavedGame& game) {
    return Device::Get().dataFolder / "cloud" / game.name;
}

std::optional<std::string> ReadSavedGame(const std::filesystem::path& file) {
    std::error_code ignored;
    // A game that was never committed reads as empty bytes, which is a success, so it is not
    // mistaken for a failed read.
    if (std::filesystem::status(file, ignored).type() == std::filesystem::file_type::not_found) return "";
    return ReadFile(file);
}

}  // namespace

bool LocalGameService::reachesAccount() const {
    return user.isAuthenticated && StandIns::Get().Works(Service::Games);
}

// The cloud does not depend on Service::Games: when only that one fails, saved games still work
// while achievements and scores do not.
bool LocalGameService::reachesCloud() const {
    return user.isAuthenticated && configuration.hasSavedGames && StandIns::Get().Works(Service::Cloud);
}

void LocalGameService::Authenticate(Done callback) {
    // Whether the sign-in works is asked when the answer is due, not when it is requested. A
    // failure resets the user, so an earlier sign-in is lost too.
    StandIns::Get().Later([this, callback = std::move(callback)] {
        user = StandIns::Get().Works(Service::SignIn) ? LocalUser{"local", true} : LocalUser{};
        if (configuration.logsCalls) LogInfo("local account: {}", user.isAuthenticated ? "signed in" : "unavailable");
        if (callback) callback(user.isAuthenticated);
    });
}

void LocalGameService::ReportProgress(const std::string& id, double percent, Done callback) {
    // Progress never goes down: with 40 stored, a report of 25 keeps 40, 70 gives 70 and 130 gives
    // 100. The inner min holds a stored value above 100 to 100, since std::clamp needs a lower
    // bound no greater than the upper one.
    const double best = std::clamp(percent, std::min(NumberOr0(ReadSection("achievements")[id]), kComplete), kComplete);
    Reply(std::move(callback), reachesAccount() && WriteEntry("achievements", id, best));
}

void LocalGameService::IncrementAchievement(const std::string& id, int steps, Done callback) {
    // With 98 stored, 5 steps make 103, which ReportProgress cuts to 100.
    ReportProgress(id, NumberOr0(ReadSection("achievements")[id]) + steps, std::move(callback));
}

void LocalGameService::LoadAchievements(Answer<std::vector<Achievement>> callback) {
    Reply(std::move(callback), reachesAccount() ? std::optional(ReadAchievements()) : std::nullopt);
}

// The screen has a row for each achievement, named by its id.
void LocalGameService::ShowAchievements() {
    const Object& rows = StandInDialog::Open("Achievements").Part("rows");
    for (const Achievement& achievement : ReadAchievements()) {
        const Object* row = rows.Find(achievement.id);
        // Unfinished achievements, and those without a row, leave the screen as the template has
        // it.
        if (!row || !achievement.isCompleted) continue;
        Ref(row->Find("locked"))->SetActive(false);
        Ref(row->Find("unlocked"))->SetActive(true);
    }
}

void LocalGameService::ReportScore(const std::string& id, int64_t score, Done callback) {
    // A report becomes a row of its own, even when it repeats or falls below an earlier score.
    // Ranking is left to ReadScores.
    Json rows = ReadSection("scores")[id];
    if (!rows.IsArray()) rows = Json::Array{};
    rows.Push(Json::Object{{"value", score}, {"date", SecondsSince1970()}});
    Reply(std::move(callback), reachesAccount() && !id.empty() && WriteEntry("scores", id, rows));
}

// Every score is the one player's, so the rows around the player are the top ones.
void LocalGameService::LoadScores(const std::string& id, ScoreQuery query, Answer<std::vector<Score>> callback) {
    std::vector<Score> scores = ReadScores(id);
    // Old scores have to go before the cut below, or they would take up places meant for recent
    // ones. A score dated exactly at the start stays.
    std::erase_if(scores, [start = StartOf(query.span)](const Score& score) { return score.date < start; });
    // A negative rowCount counts as 0; converted to size_t as it is, it would ask for a huge
    // number of rows.
    scores.resize(std::min<size_t>(scores.size(), std::max(query.rowCount, 0)));
    Reply(std::move(callback), reachesAccount() ? std::optional(scores) : std::nullopt);
}

void LocalGameService::ShowLeaderboard(const std::string& id) {
    const std::vector<Score> scores = ReadScores(id);
    const StandInDialog& dialog = StandInDialog::Open("Leaderboard");
    const auto rows = dialog.Part("rows").children();
    // The shorter list decides: with 10 rows and 3 scores, the first three rows are filled and
    // seven stay untouched.
    for (size_t place = 0; place < std::min(rows.size(), scores.size()); ++place) FillRow(*rows[place], scores[place]);
}

void LocalGameService::IncrementEvent(const std::string& id, uint32_t steps) {
    // There is no callback, so the caller does not learn of a count that could not be stored.
    if (reachesAccount()) WriteEntry("events", id, IntegerOr0(ReadSection("events")[id]) + steps);
}

void LocalGameService::FetchEvents(Answer<std::vector<CountedEvent>> callback) {
    const Json counts = ReadSection("events");
    std::vector<CountedEvent> events;
    for (const auto& [id, count] : counts.AsObject()) events.push_back({id, IntegerOr0(count)});
    Reply(std::move(callback), reachesAccount() ? std::optional(events) : std::nullopt);
}

void LocalGameService::Open(const std::string& name, Conflict, Answer<SavedGame> callback) {
    // The name becomes a file directly in cloud/, so "slot1" passes while "../slot1" and "a/b"
    // answer nullopt. Opening creates no file; Commit does.
    const bool isPlainName = !name.empty() && !name.starts_with('.') && name.find('/') == std::string::npos;
    Reply(std::move(callback), reachesCloud() && isPlainName ? std::optional(SavedGame{name}) : std::nullopt);
}

void LocalGameService::Read(const SavedGame& game, Answer<std::string> callback) {
    Reply(std::move(callback), reachesCloud() ? ReadSavedGame(FileOf(game)) : std::nullopt);
}

void LocalGameService::Commit(const SavedGame& game, std::string bytes, Done callback) {
    Reply(std::move(callback), reachesCloud() && TryWriteFile(FileOf(game), bytes, Durability::Synced));
}

void LocalGameService::Delete(const SavedGame& game) {
    std::error_code ignored;
    if (reachesCloud()) std::filesystem::remove(FileOf(game), ignored);
}

}  // namespace vantoria
