#pragma once

#include "combat/actors/damage.h"
#include "engine/scene/component.h"

namespace vantoria {

// A status effect: a template under "Buffs/". Hits carry its record, but nothing that is hit takes notice of one.
class Buff : public Component {
public:
    using S = BuffRecord;
    enum class Id { None, Fire, Ice, IceStop, Poison, Electric, Heal };

    S s;
    Ref<Object> ptcP;

    static void Describe(Type<Buff>& type);
    static std::vector<std::string> GetIds();

    void Init(S record);
};

}  // namespace vantoria
