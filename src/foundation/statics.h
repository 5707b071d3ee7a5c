#pragma once

#include <string>

#include "engine/core/math.h"
#include "foundation/step_type.h"

namespace vantoria {

enum class GameMode { Scenario, WaveCompetion, BattleRoyal, BossCompetition, TimeAttack };

// What outlives every scene: above all, the lobby's choice of battle.
struct Statics {
    static inline const std::string vehiclePath = "Rewardables/Vehicles/";
    static inline const std::string WeaponPath = "Parts/Weapons";
    static inline const std::string UtilityPath = "Parts/Utilities";

    static constexpr int TotalStageCnt = 100;
    static constexpr int OpenStageCnt = 70;
    static constexpr int StagesPerArea = 10;
    static constexpr int TimeAttackStageIdx = 150;
    static constexpr int NoStage = -1;
    // The stage progress at which the lobby asks for a review, and the battles between two advertisement offers.
    static constexpr int ShowAppReviewStage = 2;
    static constexpr int ShowPlayedStageAdCount = 1;

    static inline float volume = 1;
    static inline vantoria::GameMode GameMode = vantoria::GameMode::Scenario;
    static inline int StageIdx = NoStage;

    // The objective of a generated stage. Its rewards are the data's: GetStageRewards in data/stage_reward.h.
    static StepType GetStageType(int stageIdx);
    // A number from 0 up to 1 that looks random, and is always the same for an index and a factor.
    static float Scatter(int index, float factor) { return std::fmod(static_cast<float>(index) * factor, 1.0F); }
};

// A spawn point.
struct PosRot {
    Vec3 pos;
    Quat rot;

    Pose pose() const { return {pos, rot}; }
};

struct MinMax {
    float min = 0, max = 0;
};

}  // namespace vantoria
