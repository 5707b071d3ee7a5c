/*
 * Wraps the platform game service in calls that report a success flag and, where there is one, a
 * value. Saved games take two steps: Open yields a handle, and only with it can the text be
 * committed, read or deleted. Answers arrive through callbacks, and Relay turns the service's
 * optional answers into flag and value. The methods keep no state of their own; sign-in and the
 * saved games live in the service.
 */
#include "services/social/gpgs_binder.h"

#include "engine/device/services/device_services.h"
#include "engine/scene/type.h"

namespace vantoria {
namespace {

using Conflict = GameService::Conflict;
using CountedEvent = GameService::CountedEvent;
using OpenedGame = std::optional<GameService::SavedGame>;

// Passes the service's answer on as a flag and a value.
template <class T>
GameService::Answer<T> Relay(GPGSBinder::Answer<T> callback) {
    // A missing answer arrives as false with a default value, such as an empty text or list, so T
    // must be default constructible. The callback is tested here, which lets callers pass an empty
    // one.
    return [callback = std::move(callback)](const std::optional<T>& answer) {
        if (callback) callback(answer.has_value(), answer.value_or(T{}));
    };
}

}  // namespace

GameService& GPGSBinder::service() {
    return *DeviceServices::Get().games;
}

void GPGSBinder::Init() {
    service().Initialize({.hasSavedGames = true, .logsCalls = true});
}

void GPGSBinder::Login(Answer<GameService::LocalUser> callback) {
    // Initializes on each login, so callers need no separate Init first.
    Init();
    service().Authenticate([callback = std::move(callback)](bool isSuccess) {
        // The local user is passed on after a failure too, so the flag has to be checked before
        // the user is relied on.
        if (callback) callback(isSuccess, service().localUser());
    });
}

void GPGSBinder::SaveCloud(const std::string& fileName, std::string text, Done callback) {
    service().Open(fileName, Conflict::LastKnownGood, [text = std::move(text), callback](const OpenedGame& game) {
        // Commit takes over the callback and reports the write itself; the line below answers only
        // when the game could not be opened.
        if (game) return service().Commit(*game, text, callback);
        if (callback) callback(false);
    });
}

void GPGSBinder::LoadCloud(const std::string& fileName, Answer<std::string> callback) {
    service().Open(fileName, Conflict::LastKnownGood, [answer = Relay(std::move(callback))](const OpenedGame& game) {
        // Goes through Relay as well, so a failed open reaches the caller as false and an empty
        // text. The flag tells it from a game that was never written.
        if (!game) return answer(std::nullopt);
        service().Read(*game, answer);
    });
}

void GPGSBinder::DeleteCloud(const std::string& fileName, Done callback) {
    service().Open(fileName, Conflict::LongestPlaytime, [callback = std::move(callback)](const OpenedGame& game) {
        if (game) service().Delete(*game);
        // True means that the game was opened and its deletion requested; Delete hands back no
        // result here.
        if (callback) callback(game.has_value());
    });
}

void GPGSBinder::IncrementAchievement(const std::string& id, int steps, Done callback) {
    service().IncrementAchievement(id, steps, std::move(callback));
}

void GPGSBinder::ReportLeaderboard(const std::string& id, int64_t score, Done callback) {
    service().ReportScore(id, score, std::move(callback));
}

void GPGSBinder::LoadAllLeaderboardArray(const std::string& id, std::function<void(const Scores&)> callback) {
    // The flag is dropped, so a failed load looks the same to the caller as a leaderboard without
    // scores.
    LoadCustomLeaderboardArray(id, {}, [callback = std::move(callback)](bool, const Scores& scores) {
        if (callback) callback(scores);
    });
}

void GPGSBinder::LoadCustomLeaderboardArray(const std::string& id, GameService::ScoreQuery query,
                                            Answer<Scores> callback) {
    service().LoadScores(id, query, Relay(std::move(callback)));
}

void GPGSBinder::LoadEvent(const std::string& id, Answer<CountedEvent> callback) {
    LoadAllEvent([id, callback = std::move(callback)](bool isSuccess, const std::vector<CountedEvent>& events) {
        const auto found = std::ranges::find(events, id, &CountedEvent::id);
        // An event that is not in the list is reported with a count of 0 under the id asked for.
        // The flag speaks for the whole fetch: it stays true when only this event is absent.
        if (callback) callback(isSuccess, found == events.end() ? CountedEvent{id, 0} : *found);
    });
}

void GPGSBinder::LoadAllEvent(Answer<std::vector<CountedEvent>> callback) {
    service().FetchEvents(Relay(std::move(callback)));
}

void SocialButton::Describe(vantoria::Type<SocialButton>& type) {
    type.Field("type", &SocialButton::buttonType);
    type.Action("OnClick", &SocialButton::OnClick);
}

void SocialButton::OnClick() {
    if (buttonType == Type::GPGSLogin) GPGSBinder::Login();
    if (buttonType == Type::GPGSLogout) GPGSBinder::Logout();
}

}  // namespace vantoria
