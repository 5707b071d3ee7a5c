/*
 * Runs an advertisement from loading to reward. Request creates and loads one, Show presents it if
 * it is ready, and its events reach the subclass's Handle, which pauses the game, reports to the
 * caller and requests the next one on closing.
 */
#include "services/ads/custom_ad.h"

#include "engine/device/services/device_services.h"

namespace vantoria {

CustomAd::CustomAd(AdKind kind, AdUnit unit, AdSettings settings)
    : kind(kind), adUnit(std::move(unit)), adSettings(settings) {}

std::string CustomAd::GetAdUnitId() const {
    return adSettings.isAdLive ? adUnit.androidId : DeviceServices::Get().advertising->TestUnitId(kind);
}

void CustomAd::Request() {
    // A loaded or loading advertisement is kept, so repeated calls are harmless.
    if (IsLoaded() || isLoadingAd) return;
    isLoadingAd = true;
    ad = DeviceServices::Get().advertising->Create(kind, GetAdUnitId());
    ad->onEvent.Subscribe(*this, [this](AdEvent event) {
        if (event == AdEvent::Loaded || event == AdEvent::FailedToLoad) isLoadingAd = false;
        Handle(event);
    });
    ad->Load();
}

void CustomAd::Present(AdCallback newCallback) {
    callback = std::move(newCallback);
    ad->Show();
}

void CustomAd::Report(AdCallbackState state) const {
    // Runs a copy, because the callback may call Show and replace the stored one while it runs.
    if (const AdCallback kept = callback) kept(state);
}

void CustomAd::Complete() {
    // Emptied before the call, so a callback that shows another advertisement does not lose the
    // new callback.
    if (const AdCallback kept = std::exchange(callback, {})) kept(AdCallbackState::Success);
}

void CustomRewardedAd::Show(AdCallback callback) {
    if (IsLoaded()) {
        hasReportedFail = false;
        return Present(std::move(callback));
    }
    // The callback is told once and not stored, so the one from the previous showing stays in
    // place.
    if (callback) callback(AdCallbackState::Loading);
    Request();
}

void CustomRewardedAd::Handle(AdEvent event) {
    if (event == AdEvent::Opening) {
        Report(AdCallbackState::Opening);
        isAdClosed = false;
        AdController::AdPause(true);
    } else if (event == AdEvent::EarnedReward) {
        // The reward may come after the closing. The pause is then lifted once more before the
        // caller hears of it.
        if (isAdClosed) AdController::AdPause(false);
        Complete();
    } else if (event == AdEvent::Closed) {
        isAdClosed = true;
        AdController::AdPause(false);
        Request();
    } else if (event == AdEvent::FailedToLoad && !std::exchange(hasReportedFail, true)) {
        // The callback stays: the reward of the advertisement before may still be on its way.
        Report(AdCallbackState::Fail);
    }
}

void CustomInterstitialAd::Show(AdCallback callback) {
    // Nothing is shown and the callback is dropped; this call only starts a load.
    if (!IsLoaded()) return Request();
    Present(std::move(callback));
}

void CustomInterstitialAd::Handle(AdEvent event) {
    if (event == AdEvent::Opening) {
        Report(AdCallbackState::Opening);
        AdController::AdPause(true);
    } else if (event == AdEvent::Closed) {
        AdController::AdPause(false);
        Request();
        // Comes last, so the caller runs with the pause lifted and the next load requested.
        Complete();
    }
}

}  // namespace vantoria
