#pragma once

#include <map>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "foundation/jlang.h"

namespace vantoria {

// Saves hold these numbers.
enum class StatType {
    Hp = 0,
    Accel,
    Speed,
    Maneuver,
    Boost,
    Break,
    Shield,
    BoostPower,
    BoostRegen,
    ShieldRegen,

    Power = 100,
    CriRate,
    CriChance,
    MagSize,
    ForceMag,
    ShotsPerFire,
    ReloadTime,
    ShotInterval,
    SpreadAng,
    MaxDist,
    Tracking,

    DetectDist = 201,

    CoolTime = 301,
    ZoomFovDelta,
    ShotTotal,

    Product = 401,
    ProductRegen,
    Gold,
    GoldRegen,
};

template <>
inline constexpr int kEnumValueLimit<StatType> = static_cast<int>(StatType::GoldRegen) + 1;

// How one kind of stat is shown: the template "Stats/<kind>".
class Stat : public Component {
public:
    using Type = StatType;
    enum class Ui { Text, Slide };

    // One stat of an actor or a part. In data: {"t": "Hp", "i": 300, "add": 12}.
    struct S {
        Type t = Type::Hp;
        float l = 0;    // The level.
        float i = 0;    // The value at level 1.
        float add = 0;  // What each further level adds.
        float minMax = 0;
        float c = 0;   // The current value.
        float m = 0;   // The maximum at this level.
        float mR = 0;  // 1 / m.
        Event<S&> onCChanged;

        static void Describe(vantoria::Type<S>& type);

        const Stat& r() const;
        // Works the maximum out anew and refills the stat. An automatic owner grows with the stage.
        void ApplyLv(bool isAi, bool isBoss, float statIMultiple);
        // These keep the value between 0 and the maximum, and always raise onCChanged.
        void AddC(float delta) { SetC(c + delta); }
        void SetC(float value);
    };
    using List = std::vector<std::shared_ptr<S>>;
    using Map = std::map<Type, std::shared_ptr<S>>;

    // A stat that fills a placeholder of a description.
    struct Param {
        Type t = Type::Hp;
        std::string format;  // "[c]", "[c1]", "[c2]" or "[cp]".

        static void Describe(vantoria::Type<Param>& type);
    };

    Ui ui = Ui::Text;
    Sprite icon;
    std::string localizeTitle;
    JLang::Data title;
    JLang::LongData desc;  // The value's text, with a code such as "[c]" where the value goes.

    static void Describe(vantoria::Type<Stat>& type);

private:
    void CheckAsset(AssetCheck& check) const;
};

struct StatStatic {
    // A copy has no maximum until a level is applied to it.
    static std::shared_ptr<Stat::S> Duplicate(const Stat::S& stat);
    static Stat::List Duplicate(const Stat::List& stats);
    // Levels statSs in place by the template's statSsR, which may be the same list, and maps its entries by kind.
    // Throws an Error when a kind comes twice.
    static Stat::Map ToDicAndApplyLv(Stat::List& statSs, const Stat::List& statSsR, int lv, bool isAi, bool isBoss,
                                     float statIMultiple);
    // The first of that kind, or none.
    static std::shared_ptr<Stat::S> Find(const Stat::List& stats, Stat::Type type);
    // For a component's asset rule: no entry is null and no kind comes twice.
    static void CheckList(AssetCheck& check, const Stat::List& stats);
};

}  // namespace vantoria
