#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace vantoria {

// What shows a weapon's ammunition and reload to the player.
class WeaponButton : public Component {
public:
    virtual void UpdateQunatity(std::string_view text, float fill) = 0;
    virtual void UpdateCoolTime(float fill) = 0;
};

}  // namespace vantoria
