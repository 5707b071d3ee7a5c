/*
 * Builds a loader for each rewarded or interstitial unit, starts its first load at once, and
 * passes later calls to the loader whose unit has the same id. A unit of another type gets no
 * loader.
 */
#include "services/ads/ad_controller.h"

#include "engine/scene/type.h"
#include "services/ads/custom_ad.h"

namespace vantoria {

void AdSettings::Describe(Type<AdSettings>& type) {
    type.Field("isAdLive", &AdSettings::isAdLive);
}

AdController::AdController(const AdSettings& settings, const std::vector<AdUnit>& units) {
    for (const AdUnit& unit : units) {
        if (unit.adType == AdType::Reward) {
            rewardedAds.emplace_back(std::make_unique<CustomRewardedAd>(unit, settings))->Request();
        } else if (unit.adType == AdType::Interstitial) {
            interstitialAds.emplace_back(std::make_unique<CustomInterstitialAd>(unit, settings))->Request();
        }
    }
}

// Defined here because the header only declares CustomAd, and the unique_ptrs need the whole type
// to delete it.
AdController::~AdController() = default;

void AdController::Show(const AdUnit& unit, AdCallback callback) {
    if (CustomAd* loader = Find(unit)) loader->Show(std::move(callback));
}

void AdController::Request(const AdUnit& unit) {
    if (CustomAd* loader = Find(unit)) loader->Request();
}

CustomAd* AdController::Find(const AdUnit& unit) const {
    for (const auto* loaders : {&rewardedAds, &interstitialAds}) {
        for (const auto& loader : *loaders) {
            // Rewarded loaders are searched first, and the first match wins.
            if (loader->unit().id == unit.id) return loader.get();
        }
    }
    return nullptr;
}

}  // namespace vantoria
