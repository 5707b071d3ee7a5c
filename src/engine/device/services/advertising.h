#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"

namespace vantoria {

enum class AdKind { Rewarded, Interstitial };
// A reward may be reported before or after the close.
enum class AdEvent { Loaded, FailedToLoad, Opening, FailedToShow, EarnedReward, Closed };

// One advertisement: loaded once and shown once. It lives on by itself until its last event.
class Advertisement {
public:
    Event<AdEvent> onEvent;

    virtual ~Advertisement() = default;

    virtual void Load() = 0;
    virtual bool isLoaded() const = 0;
    virtual void Show() = 0;
};

// The phone's advertising network.
class Advertising {
public:
    virtual ~Advertising() = default;

    // Always answered, also without a network.
    virtual void Initialize(std::function<void()> onStarted) = 0;
    virtual std::string TestUnitId(AdKind kind) const = 0;
    virtual std::shared_ptr<Advertisement> Create(AdKind kind, const std::string& unitId) = 0;
};

}  // namespace vantoria
