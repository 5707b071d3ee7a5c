#pragma once

#include "data/rewardable.h"
#include "data/vehicle_record.h"

namespace vantoria {

// The player's level as it is shown.
std::string LevelText(int lv);

// Every three levels are one rank.
struct Rank {
    static constexpr int RANK_COUNT = 21;
    static constexpr int RANK_DIVIDER = 3;

    static int LvToRank(int lv);
    static int UnlockLvOfRank(int rank);
    static Sprite Icon(int rank);
    // For the ranks from 1 to 30; throws for any other.
    static Rewardable::Q GetRewardableQ(int rank);
};

// The rank icons and the portraits. It lives on the application object.
class DB : public Component {
public:
    static inline Ref<DB> ins;

    std::string dbRankIcon, dbPeopleIcon;  // Folders of sprites.

    static void Describe(Type<DB>& type);

    // Empty when no sprite has that name.
    Sprite GetRankIcon(std::string_view name) const;
    Sprite GetPeopleIcon(std::string_view name) const;

private:
    void OnCreate() override;
};

// The weapons that automatic vehicles are armed with.
struct DbVehicleParts {
    struct PartMeta {
        std::string_view id;
        PartType type;
        PartSize size;
        HudButton btn;

        // The template, or none.
        template <class T = VehiclePart>
        T* p() const {
            const Object* found = FindPartTemplate(id);
            return found ? found->Get<T>() : nullptr;
        }
        static std::vector<std::string> GetIds();
    };

    static const std::array<PartMeta, 12> metas;
};

}  // namespace vantoria
