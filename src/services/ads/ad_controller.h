#pragma once

#include <functional>
#include <memory>

#include "data/balance_rows.h"
#include "engine/core/event.h"

namespace vantoria {

class CustomAd;

enum class AdCallbackState { Fail, Loading, Success, Opening };
using AdCallback = std::function<void(AdCallbackState)>;

struct AdSettings {
    bool isAdLive = false;  // Otherwise the network's test units stand in for the game's own.

    static void Describe(Type<AdSettings>& type);
};

// One loader for each advertisement unit. Each has its next advertisement ready ahead of time.
class AdController {
public:
    // True while an advertisement is on the screen.
    static inline Event<bool> OnAdPause;

    AdController(const AdSettings& settings, const std::vector<AdUnit>& units);
    ~AdController();

    // A unit that has no loader shows nothing and reports nothing.
    void Show(const AdUnit& unit, AdCallback callback);
    void Request(const AdUnit& unit);
    static void AdPause(bool isPause) { OnAdPause.Raise(isPause); }

private:
    CustomAd* Find(const AdUnit& unit) const;

    std::vector<std::unique_ptr<CustomAd>> rewardedAds, interstitialAds;
};

}  // namespace vantoria
