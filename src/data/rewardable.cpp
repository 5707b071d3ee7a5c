/*
 * Finds the template behind an id, for amounts (Q) and for what the player owns (S), and builds an
 * owned item's stats from it. Q also searches the vehicle folder, which S does not, so an id can
 * resolve through one and not the other.
 */
#include "data/rewardable.h"

#include "data/template_ids.h"
#include "engine/scene/type.h"
#include "foundation/statics.h"

namespace vantoria {
namespace {

constexpr std::string_view kFolder = "Rewardables";

// Folders are searched in the order given, and the first that has the id decides: the later ones
// are not tried, even if the object found there carries no Rewardable.
Rewardable* FindIn(std::initializer_list<std::string_view> folders, std::string_view id) {
    for (const std::string_view folder : folders) {
        if (const Object* found = FindTemplate(folder, id)) return found->Get<Rewardable>();
    }
    return nullptr;
}

}  // namespace

Rewardable* Rewardable::Q::r() const {
    return FindIn({kFolder, kConsumableFolder, Statics::vehiclePath}, id);
}

std::vector<std::string> Rewardable::Q::GetIds() {
    std::vector<std::string> ids = S::GetIds();
    // The empty id comes first, so a quantity can also be left without a reward.
    ids.emplace(ids.begin());
    return ids;
}

// Both "id" and "krw" are required and throw when they have the wrong type; a null "up" counts as
// 0.
void ReadValue(const Json& json, Rewardable::Q& quantity) {
    if (!json["id"].IsString() || !json["krw"].IsNumber()) throw Error("expected an \"id\" and its amount \"krw\"");
    quantity = {json["id"].AsString(), json["krw"].AsFloat(), json["up"].IsNull() ? 0 : json["up"].AsFloat()};
}

// The button, the template found and the built stats are left out: they belong to the running
// game, and the last two are made again on demand.
void Rewardable::S::Describe(Type<S>& type) {
    type.Field("id", &S::id);
    type.Field("q", &S::q);
    type.Field("si", &S::si);
}

Rewardable* Rewardable::S::r() const {
    // A hit is kept and a miss is searched for again on the next call. The id should therefore not
    // change once a template has been found.
    if (!found) found = FindIn({kFolder, kConsumableFolder}, id);
    return found.get();
}

// Built on first use. The list is duplicated first because the template's stats are shared, and
// levelling them in place would reach each other user of the template. Without a template the map
// is built from an empty list.
Stat::Map& Rewardable::S::statSd() {
    if (!stats) {
        Stat::List copies = r() ? StatStatic::Duplicate(r()->statSs) : Stat::List{};
        stats = StatStatic::ToDicAndApplyLv(copies, copies, 1, false, false, 1);
    }
    return *stats;
}

std::vector<std::string> Rewardable::S::GetIds() {
    return TemplateIds(kFolder);
}

void Rewardable::OpenCondition::Describe(Type<OpenCondition>& type) {
    type.Field("type", &OpenCondition::type);
    type.Field("min", &OpenCondition::min);
}

void Rewardable::Describe(Type<Rewardable>& type) {
    type.Inherit<Actor>();
    type.Field("star", &Rewardable::star);
    type.Field("cntPerPack", &Rewardable::cntPerPack);
    type.Field("openCoditions", &Rewardable::openCoditions);
    type.Field("statSs", &Rewardable::statSs);
    type.Field("statParams", &Rewardable::statParams);
    type.Check(&Rewardable::CheckStats);
}

// recordStats is virtual, so a derived class may start its records from another list than statSs;
// both are checked.
void Rewardable::CheckStats(AssetCheck& check) const {
    StatStatic::CheckList(check, statSs);
    StatStatic::CheckList(check, recordStats());
}

}  // namespace vantoria
