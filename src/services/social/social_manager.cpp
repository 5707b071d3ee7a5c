/*
 * Signs the player in and runs achievements, leaderboards and cloud saves through GPGSBinder.
 * Cloud work goes one operation at a time: readyCloud is false while a load or a flush is under
 * way, and saves that come meanwhile wait in waitCloudDatas with one entry per file.
 * InnerSaveCloud writes the entries one after another, each answer starting the next, and EndFlush
 * then answers all the waiting callers. A save that arrives during a load sets isFlushDue, and the
 * end of the load starts the flush.
 */
#include "services/social/social_manager.h"

#include "services/social/gpgs_binder.h"

namespace vantoria {

void SocialManager::OnCreate() {
    if (!Instance) Instance = this;
}

void SocialManager::Login(SocialType type, Callback callback) {
    // Another type fails at once and leaves loginType as it was. The callback is called untested
    // here and below, so it has to be set.
    if (type != SocialType::GPGS) return callback(false);
    GPGSBinder::Login([self = Ref(this), callback = std::move(callback)](bool isSuccess, const auto&) {
        if (!self) return;
        self->loginType = isSuccess ? SocialType::GPGS : SocialType::None;
        callback(isSuccess);
    });
}

void SocialManager::Logout() {
    GPGSBinder::Logout();
    loginType = SocialType::None;
}

bool SocialManager::IsLogin() const {
    // Asks the service rather than loginType, which only Login and Logout change. A sign-in by
    // SocialButton therefore counts here while loginType stays as it was.
    return GPGSBinder::service().localUser().isAuthenticated;
}

void SocialManager::UnlockAchievement(const std::string& key, Callback callback) {
    constexpr double kWhole = 100;
    const auto found = achievements.find(key);
    if (found != achievements.end()) GPGSBinder::service().ReportProgress(found->second, kWhole, std::move(callback));
}

void SocialManager::CheckCompleteAchievement(std::vector<std::string> keys, std::function<void()> callback) {
    if (!IsLogin()) {
        if (callback) callback();
        return;
    }
    GPGSBinder::service().LoadAchievements([self = Ref(this), keys = std::move(keys), callback](const auto& listed) {
        if (!self) return;
        std::set<std::string> completedIds;
        // A list that could not be loaded counts as empty, so every known key is then reported
        // again.
        for (const GameService::Achievement& achievement : listed.value_or(std::vector<GameService::Achievement>{})) {
            if (achievement.isCompleted) completedIds.insert(achievement.id);
        }
        self->UnlockAllBut(keys, completedIds);
        if (callback) callback();
    });
}

void SocialManager::UnlockAllBut(const std::vector<std::string>& keys, const std::set<std::string>& completedIds) {
    for (const std::string& key : keys) {
        // With keys a, b and c, where a is completed and c has no entry in achievements, only b is
        // reported.
        if (achievements.contains(key) && !completedIds.contains(achievements.at(key))) UnlockAchievement(key);
    }
}

void SocialManager::ReportLeaderboard(int64_t score, Callback callback) {
    if (IsLogin()) return GPGSBinder::ReportLeaderboard(leaderboardId, score, std::move(callback));
    if (callback) callback(false);
}

void SocialManager::ShowAchievement(SocialType type) {
    OnceSignedIn(type, [] { GPGSBinder::service().ShowAchievements(); });
}

void SocialManager::ShowAllLeaderboard(SocialType type) {
    OnceSignedIn(type, [] { GPGSBinder::service().ShowLeaderboard(""); });
}

void SocialManager::OnceSignedIn(SocialType type, std::function<void()> open) {
    if (IsLogin()) return open();
    Login(type, [open = std::move(open)](bool isSuccess) {
        if (isSuccess) open();
    });
}

void SocialManager::SaveCloud(std::string fileName, std::string data, Callback callback) {
    if (callback) callers.push_back({fileName, std::move(callback)});
    const auto queued = std::ranges::find(waitCloudDatas, fileName, &CloudData::fileName);
    if (queued != waitCloudDatas.end()) {
        // Newer data replaces what is still queued for the file, so only the latest text is
        // written.
        queued->data = std::move(data);
    } else {
        waitCloudDatas.push_back({std::move(fileName), std::move(data)});
    }
    // Taking the flag and clearing it in one step makes this call the owner of the flush.
    // Otherwise the running load or flush picks the entry up.
    if (std::exchange(readyCloud, false)) {
        InnerSaveCloud();
    } else {
        isFlushDue = true;
    }
}

void SocialManager::InnerSaveCloud() {
    while (IsLogin() && !waitCloudDatas.empty()) {
        CloudData entry = std::move(waitCloudDatas.front());
        waitCloudDatas.pop_front();
        // Forgets the result of an earlier write in the same flush. If "1" was written while "2"
        // waited for the same file, the callers were marked true, but the write of "2" has to
        // decide what they hear.
        NoteWrite(entry.fileName, false);
        if (entry.data.empty()) continue;
        if (loginType != SocialType::GPGS) break;

        const auto goOn = [self = Ref(this), fileName = entry.fileName](bool isWritten) {
            // The answer may come after this component is gone.
            if (!self) return;
            self->NoteWrite(fileName, isWritten);
            self->InnerSaveCloud();
        };
        // Leaves with readyCloud still false, so that nothing else starts before goOn has the
        // answer.
        return GPGSBinder::SaveCloud(entry.fileName, std::move(entry.data), goOn);
    }
    EndFlush();
}

void SocialManager::NoteWrite(const std::string& fileName, bool isWritten) {
    for (Caller& caller : callers) {
        if (caller.fileName == fileName) caller.isWritten = isWritten;
    }
}

void SocialManager::EndFlush() {
    // A file that is still queued has not had its last write.
    for (const CloudData& entry : waitCloudDatas) NoteWrite(entry.fileName, false);
    // Reset before the callbacks run, so that a callback can start a new save or load at once.
    readyCloud = true;
    isFlushDue = false;
    // The list is emptied before the loop, so a callback that saves again adds to a fresh list and
    // not to the one being walked.
    for (const Caller& caller : std::exchange(callers, {})) caller.callback(caller.isWritten);
}

void SocialManager::LoadCloud(const std::string& fileName, LoadCallback callback) {
    // A load is not queued: while other cloud work runs, it fails at once with an empty text.
    if (!readyCloud || !IsLogin() || loginType != SocialType::GPGS) {
        if (callback) callback(false, "");
        return;
    }
    readyCloud = false;
    GPGSBinder::LoadCloud(fileName, [self = Ref(this), callback](bool isSuccess, const std::string& data) {
        if (!self) return;
        // Settled before the callback, because CloudSave saves from inside it. With a flush due,
        // the flag stays false and passes straight to InnerSaveCloud, whose EndFlush sets it
        // again.
        self->readyCloud = !self->isFlushDue;
        if (self->isFlushDue) self->InnerSaveCloud();
        if (callback) callback(isSuccess, data);
    });
}

}  // namespace vantoria
