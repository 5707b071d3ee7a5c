#pragma once

#include "engine/device/services/advertising.h"

namespace vantoria {

// Shows a labelled count-down where a phone would show an advertisement. Sitting it out earns the reward.
class PlaceholderAds final : public Advertising {
public:
    void Initialize(std::function<void()> onStarted) override;
    std::string TestUnitId(AdKind kind) const override;
    std::shared_ptr<Advertisement> Create(AdKind kind, const std::string& unitId) override;
};

}  // namespace vantoria
