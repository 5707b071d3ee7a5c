#pragma once

#include "engine/device/services/game_service.h"
#include "engine/scene/component.h"

namespace vantoria {

// The platform game service's calls, as the game wants them. Every callback may be missing.
struct GPGSBinder {
    using Done = GameService::Done;
    template <class T>
    using Answer = std::function<void(bool isSuccess, const T&)>;
    using Scores = std::vector<GameService::Score>;

    static GameService& service();

    static void Init();
    static void Login(Answer<GameService::LocalUser> callback = {});
    static void Logout() { service().SignOut(); }

    static void SaveCloud(const std::string& fileName, std::string text, Done callback = {});
    // A saved game that was never written loads as the empty text.
    static void LoadCloud(const std::string& fileName, Answer<std::string> callback = {});
    static void DeleteCloud(const std::string& fileName, Done callback = {});

    static void IncrementAchievement(const std::string& id, int steps, Done callback = {});
    static void ShowTargetLeaderboardUI(const std::string& id) { service().ShowLeaderboard(id); }
    static void ReportLeaderboard(const std::string& id, int64_t score, Done callback = {});
    static void LoadAllLeaderboardArray(const std::string& id, std::function<void(const Scores&)> callback);
    static void LoadCustomLeaderboardArray(const std::string& id, GameService::ScoreQuery query,
                                           Answer<Scores> callback);

    static void IncrementEvent(const std::string& id, uint32_t steps) { service().IncrementEvent(id, steps); }
    static void LoadEvent(const std::string& id, Answer<GameService::CountedEvent> callback);
    static void LoadAllEvent(Answer<std::vector<GameService::CountedEvent>> callback);
};

// A button that signs in or out without telling SocialManager.
class SocialButton : public Component {
public:
    enum class Type { GPGSLogin, GPGSLogout, GPGSCloud };

    Type buttonType = Type::GPGSLogin;  // "type" in data.

    static void Describe(vantoria::Type<SocialButton>& type);

    void OnClick();
};

}  // namespace vantoria
