#pragma once

// Enumerations that saves and tables hold for classes of later layers, which give them their own names
// (`using Type = MarkType;` in Mark).
#include "engine/core/enum_names.h"

namespace vantoria {

enum class MarkType {
    None = 0,
    Flight,
    Truck,
    Ship,
    Station,
    MyLeader,
    MySub,
    Tank,
    SkyWhale,

    Turret = 100,
    Missile,
    Explosive,
    Ladar,
    Building,
    Bunker,

    ItemRefill2nd = 200,
    ItemRuby,
    FindItem,

    Objective = 300,

    Expand = 400,
    Hangar = 402,
    Dock,
    AdCenter,
    GoldCenter,
    RepairCenter,
    StationModuleTurret,
    Item,
};

template <>
inline constexpr int kEnumValueLimit<MarkType> = static_cast<int>(MarkType::Item) + 1;

enum class HudButton { NotAssigned, Weapon0, Weapon1, Item0, Item1, Boost };
enum class PartType { Engine, Boost, Weapon, Accesary, Turret, Vulcan, Missile, SpecialWeapon, Util };
enum class PartSize { Small, Medium, Large, HugeA };
enum class ShopType { Gold, Ruby, Package };
enum class AdType { None, Reward, Interstitial };
enum class ProductType { Consumable, NonConsumable, Subscription };

}  // namespace vantoria
