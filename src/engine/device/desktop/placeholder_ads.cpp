/*
 * Plays an advertisement's life with a dialog: Load, Show and the player's choice each lead to
 * events raised through onEvent. Load and Show return at once, and their outcome follows on a
 * later frame.
 */
#include "engine/device/desktop/placeholder_ads.h"

#include "engine/device/desktop/stand_in_dialog.h"
#include "engine/device/desktop/stand_ins.h"

namespace vantoria {
namespace {

class PlaceholderAd final : public Advertisement, public std::enable_shared_from_this<PlaceholderAd> {
public:
    explicit PlaceholderAd(AdKind kind) : kind(kind) {}

    void Load() override {
        // The queued call shares ownership, so the advertisement outlives a caller that lets go of
        // it. This needs an object held by a shared_ptr, as Create makes it.
        StandIns::Get().Later([self = shared_from_this()] { self->FinishLoading(); });
    }
    bool isLoaded() const override { return isLoaded_; }
    void Show() override {
        // One load pays for one showing: a second Show does nothing until Load has succeeded
        // again.
        if (std::exchange(isLoaded_, false)) StandIns::Get().Later([self = shared_from_this()] { self->Open(); });
    }

private:
    void FinishLoading() {
        isLoaded_ = StandIns::Get().Works(Service::Ads);
        onEvent.Raise(isLoaded_ ? AdEvent::Loaded : AdEvent::FailedToLoad);
    }

    void Open() {
        // Asks IsFailing and not Works, so an advertisement that is already loaded still opens
        // offline.
        if (StandIns::Get().IsFailing(Service::Ads)) return onEvent.Raise(AdEvent::FailedToShow);
        const char* screen = kind == AdKind::Rewarded ? "RewardedAd" : "InterstitialAd";
        StandInDialog::Open(screen, [self = shared_from_this()](const std::string& choice) { self->Close(choice); });
        onEvent.Raise(AdEvent::Opening);
    }

    void Close(const std::string& choice) {
        // The reward comes before Closed, so a listener that finishes up on Closed already knows
        // of it.
        if (kind == AdKind::Rewarded && choice == "watched") onEvent.Raise(AdEvent::EarnedReward);
        onEvent.Raise(AdEvent::Closed);
    }

    AdKind kind;
    bool isLoaded_ = false;
};

}  // namespace

void PlaceholderAds::Initialize(std::function<void()> onStarted) {
    StandIns::Get().Later(std::move(onStarted));
}

std::string PlaceholderAds::TestUnitId(AdKind kind) const {
    return kind == AdKind::Rewarded ? "test/rewarded" : "test/interstitial";
}

std::shared_ptr<Advertisement> PlaceholderAds::Create(AdKind kind, const std::string&) {
    return std::make_shared<PlaceholderAd>(kind);
}

}  // namespace vantoria
