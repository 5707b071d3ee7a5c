#pragma once

#include "services/ads/ad_controller.h"

namespace vantoria {

// Shows advertisements for the rest of the game, and silences it meanwhile.
class AdsManager : public Component {
public:
    static inline Ref<AdsManager> Instance;

    AdSettings adSettings;

    static void Describe(Type<AdsManager>& type);

    // Starts loading every unit of the design tables afresh.
    void Init();
    // The callback hears of Opening and Success. Of anything else the player is told instead. It may come after the
    // caller is gone, so it should hold a Ref.
    void Show(const AdUnit& adUnit, AdCallback callback = {});
    void Request(const AdUnit& adUnit);

private:
    void OnCreate() override;
    void OnStart() override;
    void HandlerAdPause(bool isPause);

    std::optional<AdController> adController;
};

}  // namespace vantoria
