#pragma once

#include <array>

#include "engine/scene/component.h"

namespace vantoria {

class Flight;
class Image;
class RewardableBtn;
class Text;

// What the display's buttons do to the player's plane. Before there is one they do nothing.
class HudButtons : public Component {
public:
    // What shows the weapon that is on one of the two fire buttons.
    struct FireButton {
        Ref<Text> txt_btnTitle, txt_btnQunatity;
        Ref<Image> img_btnIcon, img_btnQunatity, img_btnCool;

        static void Describe(Type<FireButton>& type);
    };

    static inline Ref<HudButtons> ins;

    static void Describe(Type<HudButtons>& type);

    // Puts the plane's consumables on the item buttons.
    void Bind(Flight& flight);
    void Unbind() { localV = nullptr; }

    void OnPress_boost(bool isOn);
    void OnPress_break(bool isOn);
    void OnPress_weapon0(bool isOn);
    void OnPress_weapon1(bool isOn);
    void OnPress_flapBreak();
    void OnClick_evade();
    void OnClick_consumable0() {}
    void OnClick_consumable1();
    std::array<FireButton, 2> fireButtons;  // For Weapon0 and Weapon1.

private:
    void OnCreate() override { ins = this; }
    void BindConsumables();

    Ref<Flight> localV;
    std::vector<Ref<RewardableBtn>> itemBtns;
    bool flapbreak = false;
};

}  // namespace vantoria
