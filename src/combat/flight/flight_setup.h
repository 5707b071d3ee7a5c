#pragma once

#include "data/kinds.h"
#include "data/stat.h"

namespace vantoria {

class VehiclePart;

// The enemy planes that a stage picks from, and two helpers for making more of their weapons.
class FlightSetup : public Component {
public:
    using Names = std::vector<std::string>;

    Names flightNames;  // Under "Rewardables/Vehicles/", in the order the campaign brings them in; names may repeat.
    Names generatedNames;

    static void Describe(Type<FlightSetup>& type);

    // Scales all but the step per level. Damage and ammunition stay whole numbers.
    static void CopyStat(Stat::Type type, const Stat::List& from, Stat::List& to, float multi);
    // Gives the weapon a name not given before, from one word of each list. Throws when none is left.
    void SetWeaponNameAndIcons(VehiclePart& weapon, const Names& names0, const Names& names1, const Names& iconNames,
                               const Names& iconBgNames, PartSize size);

private:
    void CheckAsset(AssetCheck& check) const;
};

}  // namespace vantoria
