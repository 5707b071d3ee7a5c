#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>

#include "engine/scene/component.h"

namespace vantoria {

enum class SocialType { None, GPGS, GameCenter };

// Sign-in, achievements, the leaderboard and saved games. A callback may come after its caller is gone, so it should
// hold a Ref. The player's own save goes to the cloud through CloudSave.
class SocialManager : public Component {
public:
    using Callback = std::function<void(bool isSuccess)>;
    using LoadCallback = std::function<void(bool isSuccess, const std::string& data)>;

    static inline Ref<SocialManager> Instance;

    void Login(SocialType type, Callback callback);
    void Logout();
    bool IsLogin() const;
    SocialType LoginType() const { return loginType; }

    // From the game's keys to the platform's ids.
    void SetAchievement(std::map<std::string, std::string> table) { achievements = std::move(table); }
    void SetLeaderboardId(std::string id) { leaderboardId = std::move(id); }
    // A key that is not in the table is never answered.
    void UnlockAchievement(const std::string& key, Callback callback = {});
    // Unlocks those that the service does not list as completed.
    void CheckCompleteAchievement(std::vector<std::string> keys, std::function<void()> callback = {});
    void ReportLeaderboard(int64_t score, Callback callback = {});
    // These sign in first when they have to.
    void ShowAchievement(SocialType type);
    void ShowAllLeaderboard(SocialType type);

    // One cloud operation runs at a time. A save waits its turn, and is answered with the last write of its file once
    // the queue is empty. A load that cannot start at once fails.
    void SaveCloud(std::string fileName, std::string data, Callback callback = {});
    void LoadCloud(const std::string& fileName, LoadCallback callback = {});

private:
    struct CloudData {
        std::string fileName, data;
    };
    struct Caller {
        std::string fileName;
        Callback callback;
        bool isWritten = false;
    };

    void OnCreate() override;
    void OnceSignedIn(SocialType type, std::function<void()> open);
    void UnlockAllBut(const std::vector<std::string>& keys, const std::set<std::string>& completedIds);
    void InnerSaveCloud();
    void NoteWrite(const std::string& fileName, bool isWritten);
    void EndFlush();

    SocialType loginType = SocialType::None;
    std::string leaderboardId;
    std::map<std::string, std::string> achievements;
    bool readyCloud = true;
    bool isFlushDue = false;  // A save has come while the cloud was busy.
    std::deque<CloudData> waitCloudDatas;
    std::vector<Caller> callers;
};

}  // namespace vantoria
