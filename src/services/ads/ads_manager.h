#pragma once

#include <functional>

#include "data/balance_rows.h"

namespace vantoria {

enum class AdCallbackState { Fail, Loading, Success, Opening };

// Shows advertisements for the rest of the game.
class AdsManager : public Component {
public:
    static inline Ref<AdsManager> Instance;

    // The callback hears of Opening and Success. Of anything else the player is told instead.
    void Show(const AdUnit& adUnit, std::function<void(AdCallbackState)> callback = {});
};

}  // namespace vantoria
