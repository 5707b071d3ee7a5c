#pragma once

#include <optional>

#include "data/actor.h"
#include "data/record.h"

namespace vantoria {

class RewardableBtn;

// Whatever can be owned, earned or paid with: a plane, a part, a consumable, a currency or a counter. Its id is the
// name of its template.
class Rewardable : public Actor {
public:
    // An amount of one: a price or a reward. In data: {"id": "gold", "krw": 500}.
    struct Q {
        std::string id;
        float krw = 0;  // The amount.
        float up = 0;   // What each level adds to an upgrade's price.

        Q() = default;
        template <class Amount>
        Q(std::string id, Amount amount, float up = 0) : id(std::move(id)), krw(static_cast<float>(amount)), up(up) {}

        // The whole amount; a half goes to the even neighbour.
        int q() const { return RoundToInt(krw); }
        void SetQ(int q) { krw = static_cast<float>(q); }
        // The template of a currency, a counter, a consumable or a plane; none for any other id.
        Rewardable* r() const;
        static std::vector<std::string> GetIds();
    };

    // What the player owns of one.
    class S {
    public:
        static constexpr int kNoSlot = -1;

        S() = default;
        S(std::string id, int q, int si) : id(std::move(id)), q(q), si(si) {}

        std::string id;
        int q = 0;
        int si = 0;  // The slot of an equipped consumable.
        Ref<RewardableBtn> btn;

        static void Describe(Type<S>& type);

        // The template of a currency, a counter or a consumable; none for any other id.
        Rewardable* r() const;
        // Its own copy of the template's stats at level 1, kept until Clear.
        Stat::Map& statSd();
        void Clear() { stats.reset(); }
        static std::vector<std::string> GetIds();

    private:
        mutable Ref<Rewardable> found;
        std::optional<Stat::Map> stats;
    };

    struct OpenCondition {
        Record::Type type = Record::Type::Kill;
        int min = 0;

        static void Describe(Type<OpenCondition>& type);
    };

    int star = 1;
    int cntPerPack = 7;  // How many of a consumable one purchase gives.
    Stat::List statSs;
    std::vector<Stat::Param> statParams;
    Stat::Map statSd;  // The levelled stats of a live instance.

    static void Describe(Type<Rewardable>& type);

    int OpenLv() const { return openCoditions.empty() ? 0 : openCoditions.front().min; }
    // The stats that a saved record of this template starts from. A vehicle keeps its own in its record.
    virtual const Stat::List& recordStats() const { return statSs; }

private:
    void CheckStats(AssetCheck& check) const;

    std::vector<OpenCondition> openCoditions;
};

void ReadValue(const Json& json, Rewardable::Q& quantity);

}  // namespace vantoria
