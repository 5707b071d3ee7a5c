#pragma once

#include "engine/device/services/game_service.h"

namespace vantoria {

// An account of this machine alone, which signs in without asking. Its achievements, scores and events are in
// game_service.json in the data folder, and its saved games are the files of cloud/ there.
class LocalGameService final : public GameService {
public:
    void Initialize(Configuration given) override { configuration = given; }
    void Authenticate(Done callback) override;
    void SignOut() override { user = {}; }
    const LocalUser& localUser() const override { return user; }

    void ReportProgress(const std::string& id, double percent, Done callback) override;
    // Every step is one percent.
    void IncrementAchievement(const std::string& id, int steps, Done callback) override;
    void LoadAchievements(Answer<std::vector<Achievement>> callback) override;
    void ShowAchievements() override;

    void ReportScore(const std::string& id, int64_t score, Done callback) override;
    void LoadScores(const std::string& id, ScoreQuery query, Answer<std::vector<Score>> callback) override;
    void ShowLeaderboard(const std::string& id) override;

    void IncrementEvent(const std::string& id, uint32_t steps) override;
    void FetchEvents(Answer<std::vector<CountedEvent>> callback) override;

    void Open(const std::string& name, Conflict conflict, Answer<SavedGame> callback) override;
    void Read(const SavedGame& game, Answer<std::string> callback) override;
    void Commit(const SavedGame& game, std::string bytes, Done callback) override;
    void Delete(const SavedGame& game) override;

private:
    bool reachesAccount() const;
    bool reachesCloud() const;

    Configuration configuration;
    LocalUser user;
};

}  // namespace vantoria
