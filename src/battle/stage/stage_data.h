#pragma once

// A hand-made stage as it is stored (see docs/stages.md). The member names are the file's keys.
#include "data/stage_reward.h"
#include "foundation/step_type.h"

namespace vantoria {

struct StageData {
    struct Step {
        using Type = StepType;

        Type type = Type::Pause;
        float duation = 0;
        int targetCnt = 0;
        std::vector<std::string> descriptions;
        std::vector<std::string> targets;  // Entries, without a spawner's settings.

        static void Describe(vantoria::Type<Step>& type);
    };

    struct Reward {
        using Type = StageReward::Type;

        Type type = Type::Time;
        float targetVal = 0;
        std::string rewardableId;
        int rewardableQ = 0;
        bool isHide = false;

        static void Describe(vantoria::Type<Reward>& type);
    };

    std::string stageName, BgName;
    float time = 0, cloud = 0, fog = 0, rain = 0, snow = 0, lightning = 0;
    std::vector<Step> steps;
    std::vector<Reward> rewards;
    std::vector<std::string> areas, wps, objs, flights, bosses;  // Entries.

    static void Describe(Type<StageData>& type);

    // Throws an Error at a text that is not a stage.
    static StageData Parse(std::string_view text);
    std::string ToText() const;
    std::vector<StageReward> rewardConditions() const;
};

// One placed thing: "kite_a_R_3$100*320.5*-30^0*90*0^1*1*1", and for a spawner's zone another "$" and its settings.
struct StageEntry {
    std::string name, placement, settings;

    // Throws an Error when there is no name or no placement.
    explicit StageEntry(std::string_view text);

    // What a step calls it by.
    std::string key() const { return name + '$' + placement; }
    bool isSpawnerZone() const { return IsSpawnerZone(name); }
    // The name up to its first blank, and of that so many of the parts between "_".
    std::string templateName(int parts) const { return TemplateNameOf(name, parts); }
    static std::string TemplateNameOf(std::string_view name, int parts);

    static bool IsSpawnerZone(std::string_view name);
};

inline constexpr const char* kZoneFolder = "StageEditor/";
inline constexpr const char* kPlayerZoneName = "spawn_player";

// Where the templates of one list of entries are, and how many parts of an entry's name say which.
struct ThingFolder {
    const char* path;
    int nameParts;

    std::string PathOf(const StageEntry& entry) const { return path + entry.templateName(nameParts); }
};

inline constexpr ThingFolder kObjectFolder{"StageObjs/", 1};
inline constexpr ThingFolder kPlaneFolder{"Rewardables/Vehicles/", 2};
inline constexpr ThingFolder kBossFolder{"Bosses/", 2};

// The settings of a spawner's zone.
struct SpawnerSettings {
    int lv = 0;
    int maxCnt = 0;
    int totlaCnt = 0;
    bool forceStart = false;
    std::vector<std::string> prefabs;  // Ids of planes.
    std::vector<std::string> markPrefabs;
    std::vector<int> markTypePrefabs;

    static void Describe(Type<SpawnerSettings>& type);
    static SpawnerSettings Parse(std::string_view text);
};

}  // namespace vantoria
