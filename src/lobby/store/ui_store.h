#pragma once

#include "engine/scene/component.h"

namespace vantoria {

// Sells gold, rubies and packages.
class UiStore : public Component {
public:
    void ShowShop(int shopType);
};

}  // namespace vantoria
