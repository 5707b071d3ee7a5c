#pragma once

namespace vantoria {

// The kinds of objective in a stage. Stage data holds these numbers.
enum class StepType {
    Pause = 0,
    MoveTo = 1,
    Destroy = 3,
    DestroyCnt = 4,
    Survive = 5,
    Exploit = 10,
    Activate = 11,
    SpawnEnemy = 13,
    Boss = 14,
    DestroyForAutoStage = 15,
    DestroyForWave = 16,
};

}  // namespace vantoria
