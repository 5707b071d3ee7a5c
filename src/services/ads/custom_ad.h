/*
 * Declares the loader base and its two kinds. The base owns the advertisement, the stored callback
 * and the loading flag, while each subclass decides what Show does when nothing is ready and how
 * events are answered.
 */
#pragma once

#include "engine/device/services/advertising.h"
#include "services/ads/ad_controller.h"

namespace vantoria {

// Keeps one unit's next advertisement loaded, and turns its events into what the caller hears.
class CustomAd : public Tracked {
public:
    virtual ~CustomAd() = default;

    const AdUnit& unit() const { return adUnit; }
    std::string GetAdUnitId() const;
    bool IsLoaded() const { return ad && ad->isLoaded(); }
    void Request();
    virtual void Show(AdCallback callback) = 0;

protected:
    CustomAd(AdKind kind, AdUnit unit, AdSettings settings);

    // Call only when IsLoaded() is true, since it uses ad without a check.
    void Present(AdCallback newCallback);
    void Report(AdCallbackState state) const;
    // Reports Success, once.
    void Complete();

private:
    // Called after isLoadingAd has been updated for the event, so it may call Request.
    virtual void Handle(AdEvent event) = 0;

    AdKind kind;
    AdUnit adUnit;
    AdSettings adSettings;
    // Null until the first Request, and replaced by each one that starts a load.
    std::shared_ptr<Advertisement> ad;
    AdCallback callback;
    bool isLoadingAd = false;
};

class CustomRewardedAd final : public CustomAd {
public:
    CustomRewardedAd(AdUnit unit, AdSettings settings) : CustomAd(AdKind::Rewarded, std::move(unit), settings) {}

    void Show(AdCallback callback) override;

private:
    void Handle(AdEvent event) override;

    bool isAdClosed = false;
    // Limits failed loads to one report until the next showing.
    bool hasReportedFail = false;
};

class CustomInterstitialAd final : public CustomAd {
public:
    CustomInterstitialAd(AdUnit unit, AdSettings settings)
        : CustomAd(AdKind::Interstitial, std::move(unit), settings) {}

    void Show(AdCallback callback) override;

private:
    void Handle(AdEvent event) override;
};

}  // namespace vantoria
