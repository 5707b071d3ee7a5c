#pragma once

namespace vantoria {

// The kinds of objective in a stage. Stage data holds these numbers. Nothing ever completes Pause, Collect, Protect,
// Assassinate or Escape.
enum class StepType {
    Pause = 0,
    MoveTo = 1,
    Collect = 2,
    Destroy = 3,
    DestroyCnt = 4,
    Survive = 5,
    Protect = 6,
    Assassinate = 9,
    Exploit = 10,
    Activate = 11,
    Escape = 12,
    SpawnEnemy = 13,
    Boss = 14,
    DestroyForAutoStage = 15,
    DestroyForWave = 16,
};

}  // namespace vantoria
