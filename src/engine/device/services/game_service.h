#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vantoria {

// The platform's player account, with its achievements, leaderboards, counted events and saved games. Every answer
// comes on a later frame; one that holds nothing is a failure.
class GameService {
public:
    using Done = std::function<void(bool isSuccess)>;
    template <class T>
    using Answer = std::function<void(const std::optional<T>&)>;

    struct Configuration {
        bool hasSavedGames = false;
        bool logsCalls = false;
    };
    struct LocalUser {
        std::string id;
        bool isAuthenticated = false;
    };
    struct Achievement {
        std::string id;
        bool isCompleted = false;
    };
    struct Score {
        int64_t value = 0;
        int64_t date = 0;  // Seconds since 1970.
    };
    enum class ScoreStart { TopScores, PlayerCentered };
    enum class ScoreSpan { Daily, Weekly, AllTime };
    struct ScoreQuery {
        int rowCount = 25;
        ScoreStart start = ScoreStart::TopScores;
        ScoreSpan span = ScoreSpan::AllTime;
    };
    struct CountedEvent {
        std::string id;
        int64_t count = 0;
    };
    // Which version of a saved game to keep when two devices disagree.
    enum class Conflict { LastKnownGood, LongestPlaytime };
    struct SavedGame {
        std::string name;
    };

    virtual ~GameService() = default;

    virtual void Initialize(Configuration configuration) = 0;
    // May ask the player.
    virtual void Authenticate(Done callback) = 0;
    virtual void SignOut() = 0;
    virtual const LocalUser& localUser() const = 0;

    virtual void ReportProgress(const std::string& id, double percent, Done callback) = 0;
    virtual void IncrementAchievement(const std::string& id, int steps, Done callback) = 0;
    virtual void LoadAchievements(Answer<std::vector<Achievement>> callback) = 0;
    virtual void ShowAchievements() = 0;

    virtual void ReportScore(const std::string& id, int64_t score, Done callback) = 0;
    virtual void LoadScores(const std::string& id, ScoreQuery query, Answer<std::vector<Score>> callback) = 0;
    // With no id, all of the game's.
    virtual void ShowLeaderboard(const std::string& id) = 0;

    virtual void IncrementEvent(const std::string& id, uint32_t steps) = 0;
    virtual void FetchEvents(Answer<std::vector<CountedEvent>> callback) = 0;

    // From the cache or the network. One that was never written opens too, and reads as no bytes.
    virtual void Open(const std::string& name, Conflict conflict, Answer<SavedGame> callback) = 0;
    virtual void Read(const SavedGame& game, Answer<std::string> callback) = 0;
    virtual void Commit(const SavedGame& game, std::string bytes, Done callback) = 0;
    virtual void Delete(const SavedGame& game) = 0;
};

}  // namespace vantoria
