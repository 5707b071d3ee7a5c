/*
 * Lists the buff templates by object name and fills a buff from a record, whose id picks its
 * effect.
 */
#include "combat/skills/buff.h"

#include "engine/assets/templates.h"
#include "engine/scene/type.h"

namespace vantoria {

void Buff::Describe(Type<Buff>& type) {
    type.Field("s", &Buff::s);
    type.Field("ptcP", &Buff::ptcP);
}

std::vector<std::string> Buff::GetIds() {
    std::vector<std::string> ids;
    for (const Buff* buff : Templates::Get().LoadAll<Buff>("Buffs")) ids.push_back(buff->object().name);
    return ids;
}

void Buff::Init(S record) {
    s = std::move(record);
    // Reads the id from s, as record has been moved from.
    ptcP = Templates::Get().Find("buff/" + s.id);
}

}  // namespace vantoria
