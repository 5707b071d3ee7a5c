#pragma once

#include "battle/controls/hud_buttons.h"
#include "combat/weapons/weapon_button.h"
#include "engine/ui/sprite.h"

namespace vantoria {

class Vehicle;
class VehiclePartWeapon;

// One weapon in the selector. While it is the one on its fire button, it keeps that button up to date too.
class UiWeaponSelectBtn : public WeaponButton {
public:
    static void Describe(Type<UiWeaponSelectBtn>& type);

    UiWeaponSelectBtn& Init(VehiclePartWeapon& weapon);
    void UpdateUi() { Init(*w); }
    void UpdateQunatity(std::string_view text, float fill) override;
    void UpdateCoolTime(float fill) override;
    void OnPointerClick();
    void BindKey(std::string key);

private:
    bool isSecondary() const;
    // None while another weapon is on that button.
    HudButtons::FireButton* fireButton() const;
    void TakeFireButton(HudButtons::FireButton& button);

    Sprite spr_bgBtn0, spr_bgBtn1;
    Ref<Image> img_iconBg, img_icon;
    Ref<Object> img_selectedA, img_selectedB;
    Ref<Text> txt_name, txt_ammo, txt_key;
    Ref<VehiclePartWeapon> w;
};

// The row of the plane's weapons, which puts one on its fire button at a tap.
class UiWeaponSelect : public Component {
public:
    static inline Ref<UiWeaponSelect> ins;

    static void Describe(Type<UiWeaponSelect>& type);

    void Init(Vehicle& vehicle);
    void OnWeaponSelected(VehiclePartWeapon& weapon);
    // Only writes the buttons to the log.
    void UpdateUi() const;

private:
    void OnCreate() override;

    Ref<Vehicle> v;
    Ref<Object> liRoot, liIns;
    std::vector<Ref<UiWeaponSelectBtn>> lis;
};

}  // namespace vantoria
