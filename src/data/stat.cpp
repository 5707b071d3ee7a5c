/*
 * Turns saved stats into levelled ones and describes how a kind of stat is shown. ToDicAndApplyLv
 * first brings a saved list to its template's kinds, then copies the template's base values into
 * each entry, and ApplyLv works out the maximum and the current value. The resulting map shares
 * its entries with the list, so a change through one shows in the other. After that, SetC changes
 * the current value and tells the listeners.
 */
#include "data/stat.h"

#include "data/balance.h"
#include "data/data_hooks.h"
#include "engine/assets/localization.h"
#include "engine/assets/templates.h"
#include "engine/scene/type.h"

namespace vantoria {
namespace {

// Only these four grow with the stage.
std::optional<float> StageMultiplier(Stat::Type type) {
    const int stageIdx = DataHooks::runningStageIdx.Raise();
    if (type == Stat::Type::Hp) return Balance::HpMulti(stageIdx);
    if (type == Stat::Type::Speed) return Balance::SpeedMulti(stageIdx);
    if (type == Stat::Type::Maneuver) return Balance::ManeuverMulti(stageIdx);
    if (type == Stat::Type::Power) return Balance::DmgMulti(stageIdx);
    return std::nullopt;
}

// A saved list may be older than its template. It is brought to the template's kinds, keeping what it has of them.
void MatchKinds(Stat::List& stats, const Stat::List& originals) {
    // Order counts as well as kinds, since ToDicAndApplyLv pairs the two lists by index. When both
    // arguments are one list this returns at once, before the move below could empty the
    // originals.
    if (std::ranges::equal(stats, originals, {}, &Stat::S::t, &Stat::S::t)) return;
    Stat::List matched;
    for (const auto& original : originals) {
        const auto kept = StatStatic::Find(stats, original->t);
        matched.push_back(kept ? kept : StatStatic::Duplicate(*original));
    }
    stats = std::move(matched);
}

}  // namespace

void Stat::S::Describe(vantoria::Type<S>& type) {
    type.Field("t", &S::t);
    type.Field("l", &S::l);
    // The template owns i, add and minMax, so saves leave them out and ToDicAndApplyLv fills them
    // in at each levelling. A changed template thus reaches old saves.
    type.Field("i", &S::i, Saved::No);
    type.Field("add", &S::add, Saved::No);
    type.Field("minMax", &S::minMax, Saved::No);
    type.Field("c", &S::c);
}

const Stat& Stat::S::r() const {
    const Stat* kind = Templates::Get().Find<Stat>(fmt::format("Stats/{}", EnumName(t)));
    if (!kind) throw Error("there is no template for the stat {}", static_cast<int>(t));
    return *kind;
}

void Stat::S::ApplyLv(bool isAi, bool, float statIMultiple) {
    // Level 1 gives i itself: with i 300 and add 12, level 5 gives 300 + 12 * 4 = 348.
    m = i + add * (l - 1);
    // statIMultiple counts only for an automatic owner's four stage-scaled kinds; elsewhere it has
    // no effect.
    if (const auto multiplier = isAi ? StageMultiplier(t) : std::nullopt) m *= *multiplier * statIMultiple;
    mR = m == 0 ? 0 : 1 / m;
    // A cooldown starts at 0 and other kinds start full, while Product and Gold keep their current
    // value.
    if (t == Type::CoolTime) {
        c = 0;
    } else if (t != Type::Product && t != Type::Gold) {
        c = m;
    }
}

void Stat::S::SetC(float value) {
    c = std::max(0.0F, std::min(value, m));
    onCChanged.Raise(*this);
}

void Stat::Param::Describe(vantoria::Type<Param>& type) {
    type.Field("t", &Param::t);
    type.Field("format", &Param::format);
}

void Stat::Describe(vantoria::Type<Stat>& type) {
    type.Field("ui", &Stat::ui);
    type.Field("icon", &Stat::icon);
    type.Field("localizeTitle", &Stat::localizeTitle);
    type.Field("title", &Stat::title);
    type.Field("desc", &Stat::desc);
    type.Check(&Stat::CheckAsset);
}

void Stat::CheckAsset(AssetCheck& check) const {
    RequireTerm(check, localizeTitle);
}

std::shared_ptr<Stat::S> StatStatic::Duplicate(const Stat::S& stat) {
    auto copy = std::make_shared<Stat::S>(stat);
    // With m at 0, SetC can only give 0 until ApplyLv has run.
    copy->m = copy->mR = 0;
    return copy;
}

Stat::List StatStatic::Duplicate(const Stat::List& stats) {
    Stat::List copies;
    for (const auto& stat : stats) copies.push_back(Duplicate(*stat));
    return copies;
}

Stat::Map StatStatic::ToDicAndApplyLv(Stat::List& statSs, const Stat::List& statSsR, int lv, bool isAi, bool,
                                      float statIMultiple) {
    MatchKinds(statSs, statSsR);
    Stat::Map byKind;
    for (size_t k = 0; k < statSs.size(); ++k) {
        Stat::S& stat = *statSs[k];
        stat.l = static_cast<float>(lv);
        stat.i = statSsR[k]->i;
        stat.add = statSsR[k]->add;
        stat.minMax = statSsR[k]->minMax;
        stat.ApplyLv(isAi, false, statIMultiple);
        if (!byKind.emplace(stat.t, statSs[k]).second) throw Error("the stat {} comes twice", EnumName(stat.t));
    }
    return byKind;
}

std::shared_ptr<Stat::S> StatStatic::Find(const Stat::List& stats, Stat::Type type) {
    const auto found = std::ranges::find(stats, type, &Stat::S::t);
    return found == stats.end() ? nullptr : *found;
}

void StatStatic::CheckList(AssetCheck& check, const Stat::List& stats) {
    for (const auto& stat : stats) {
        if (!check.Require(stat != nullptr, "a stat is null")) return;
        // Find gives the first of a kind, so a later duplicate gets a different entry than itself.
        check.Require(Find(stats, stat->t) == stat, "the stat {} comes twice", EnumName(stat->t));
    }
}

}  // namespace vantoria
