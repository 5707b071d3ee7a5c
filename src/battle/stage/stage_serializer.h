#pragma once

#include <functional>
#include <map>

#include "battle/stage/stage_data.h"

namespace vantoria {

class Stage;

// Builds a stage in the scene from its data, and turns a stage that is laid out in the scene back into data.
class StageSerializer : public Component {
public:
    using S = StageData;
    using Step = StageData::Step;
    using Reward = StageData::Reward;

    static inline Ref<StageSerializer> ins;

    Ref<Object> stageRoot;  // The laid-out stage that Serialize reads.
    S s;
    std::map<std::string, Ref<Actor>> allActors;  // By entry; empty for a thing that is no actor.
    bool isLoaded = false;                        // The last request is over, however it went.
    bool hasFailed = false;                       // The stage has data, and the log says what is wrong with it.
    int stageIdx = 0;

    static void Describe(Type<StageSerializer>& type);

    // Builds nothing for a stage without data.
    void GenStage(int stageIdx);
    // Builds `s`. Throws an Error that names the entry at fault, and then leaves nothing behind.
    Stage& Deserialize();
    void GetStageFromData(int stageIdx);
    // None for a stage without data, or with data that cannot be read.
    static std::vector<StageReward> GetRewards(int stageIdx);
    // Refills the names and the entries of `s` from stageRoot, and gives and logs its text.
    std::string Serialize();

    static std::string Vec3ToStr(Vec3 vector);
    static std::string PosAngScaleToString(const Object& object);
    // These two throw an Error at any other text than the two above write.
    static Vec3 StrToVec3(std::string_view text);
    static void ApplyPosAngScale(Object& object, std::string_view placement);

private:
    void OnCreate() override { ins = this; }

    void Build(Stage& stage);
    void BuildGroup(Stage& stage, const char* name, const std::vector<std::string>& entries,
                    const std::function<Object*(const StageEntry&, Object& group)>& make);
    void BuildBackground(Stage& stage) const;
    void BuildSteps(Stage& stage) const;
    std::vector<std::string> WriteGroup(std::string_view name) const;
    void FollowMovedTargets();
};

// Carries a spawner's settings between its zone and the zone's entry.
class SpawnerData : public Component {
public:
    using Data = SpawnerSettings;

    Data data;

    std::string GetDataStr();
    // Throws an Error at a text that cannot be read.
    void SetSpawner(std::string_view text);
};

}  // namespace vantoria
