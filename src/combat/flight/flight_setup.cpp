/*
 * Scales weapon stats from one list to another and hands out weapon names that don't repeat. The
 * two helpers are independent: CopyStat is static, while naming relies on generatedNames, which
 * grows with each weapon and must outlast the whole batch for names to stay unique.
 */
#include "combat/flight/flight_setup.h"

#include "combat/flight/flight.h"
#include "combat/vehicles/vehicle_part.h"
#include "engine/assets/templates.h"
#include "engine/core/random.h"
#include "engine/scene/type.h"
#include "foundation/statics.h"

namespace vantoria {

void FlightSetup::Describe(Type<FlightSetup>& type) {
    type.Field("flightNames", &FlightSetup::flightNames);
    type.Check(&FlightSetup::CheckAsset);
}

void FlightSetup::CopyStat(Stat::Type type, const Stat::List& from, Stat::List& to, float multi) {
    const std::shared_ptr<Stat::S> source = StatStatic::Find(from, type);
    const std::shared_ptr<Stat::S> copy = StatStatic::Find(to, type);
    // Both lists must already hold the stat; if either lacks it, nothing is changed or added.
    if (!source || !copy) return;

    const bool isWhole = type == Stat::Type::Power || type == Stat::Type::MagSize || type == Stat::Type::ShotTotal;
    // Each field is rounded by itself. At a multiplier of 1.2, a power of 7 becomes 8, where a
    // stat that isn't whole would become 8.4.
    for (float Stat::S::*field : {&Stat::S::i, &Stat::S::minMax, &Stat::S::m, &Stat::S::c}) {
        const float scaled = (*source).*field * multi;
        (*copy).*field = isWhole ? static_cast<float>(RoundToInt(scaled)) : scaled;
    }
    copy->add = source->add;
}

void FlightSetup::SetWeaponNameAndIcons(VehiclePart& weapon, const Names& names0, const Names& names1,
                                        const Names& iconNames, const Names& iconBgNames, PartSize size) {
    Names unused;
    for (const std::string& first : names0) {
        for (const std::string& second : names1) {
            const std::string name = first + second;
            // Compared as joined text, so different word pairs that spell the same name count as
            // one already given.
            if (!name.empty() && std::ranges::count(generatedNames, name) == 0) unused.push_back(name);
        }
    }
    // Thrown before anything is written, so the weapon and the list of names are untouched.
    if (unused.empty() || iconNames.empty()) throw Error("there is no name or icon left for {}", weapon.object().name);

    Random& random = Random::game();
    const std::string& name = generatedNames.emplace_back(random.Pick(unused));
    weapon.fullName = {name, name};
    weapon.icon = Sprite::Find(Statics::WeaponPath + "/" + random.Pick(iconNames));
    // The size is the index, so iconBgNames needs an entry for each size in use; at() throws
    // otherwise.
    weapon.iconBg = Sprite::Find(Statics::WeaponPath + "/" + iconBgNames.at(static_cast<size_t>(size)));
}

void FlightSetup::CheckAsset(AssetCheck& check) const {
    for (const std::string& name : flightNames) {
        check.Require(Templates::Get().Find<Flight>(Statics::vehiclePath + name), "there is no plane \"{}\"", name);
    }
}

}  // namespace vantoria
