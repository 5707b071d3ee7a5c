#pragma once

#include <gtest/gtest.h>

#include "battle/director/gm.h"
#include "battle/stage/stage.h"
#include "battle/time_attack/behemoth.h"
#include "battle/time_attack/flow_manager.h"
#include "battle/time_attack/time_attack.h"
#include "combat/flight/flight.h"
#include "engine/scene/world.h"
#include "support/sortie.h"

namespace vantoria {

// Time attack just after its count-down, with a player who cannot be hurt and timers that send nothing until asked to.
class TimeAttackRun : public testing::Test {
protected:
    TimeAttackRun() {
        play.Do("wait 0.5");
        flow().MaxStageIndex = flow().MaxEnemyNum = flow().MaxBossNum = flow().MaxBehemothNum = 0;
        play.Do("wait 5.7");
        player().hpS->m = player().hpS->c = 1e6F;
    }

    static TimeAttackFlowManager& flow() { return *TimeAttackFlowManager::ins; }
    static Wave& wave() { return *World::Get().FindFirst<TimeAttack>()->wave; }
    static Flight& player() { return dynamic_cast<Flight&>(*GM::ins->lVehicle); }
    static float& secondsLeft() { return Stage::ins->step()->timer; }

    Playthrough play{"--stage 150 --seed 1"};
};

}  // namespace vantoria
