/*
 * Gives the game one entry to the advertisements, and creates the controller on the first Show or
 * Request if Init has not run. Pause events from the loaders come back through HandlerAdPause.
 */
#include "services/ads/ads_manager.h"

#include "data/balance.h"
#include "engine/audio/audio.h"
#include "engine/scene/type.h"
#include "foundation/game_manager.h"
#include "foundation/utility.h"
#include "foundation/widgets/notices.h"

namespace vantoria {

void AdsManager::Describe(Type<AdsManager>& type) {
    type.Field("adSettings", &AdsManager::adSettings);
}

void AdsManager::OnCreate() {
    // The first manager created stays the shared one.
    if (!Instance) Instance = this;
}

void AdsManager::OnStart() {
    AdController::OnAdPause.Subscribe(*this, &AdsManager::HandlerAdPause);
}

void AdsManager::Init() {
    // Replaces a controller that is already there, which destroys its loaders along with their
    // waiting callbacks.
    adController.emplace(adSettings, Balance::ins->adUnits);
}

void AdsManager::Show(const AdUnit& adUnit, AdCallback callback) {
    if (!adController) Init();
    adController->Show(adUnit, [callback = std::move(callback)](AdCallbackState state) {
        if (state == AdCallbackState::Success || state == AdCallbackState::Opening) {
            if (callback) callback(state);
        } else if (SystemUtil::InternetReachable()) {
            ShowToastOf("LoadingAdMsg");
        } else {
            ShowAlertOf("NetErrorMsg");
        }
    });
}

void AdsManager::Request(const AdUnit& adUnit) {
    if (!adController) Init();
    adController->Request(adUnit);
}

// A battle hears of the same event, and pauses itself.
void AdsManager::HandlerAdPause(bool isPause) {
    BackKeySystem::SetLock(isPause);
    Audio::Get().SetPaused(isPause);
}

}  // namespace vantoria
