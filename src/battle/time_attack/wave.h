#pragma once

#include "data/rewardable.h"

namespace vantoria {

// The script of one wave of time attack, and how far it has got.
class Wave {
public:
    enum class State { Ready, Run, End };

    // Enemies that come together.
    struct Step {
        struct Spawn {
            int star = 1;  // The rating of the plane.
            int lv = 1;
            bool isBoss = false;
            bool isElite = false;  // The airship, in place of a plane.
            // What its destruction pays.
            float addTime = 0;
            std::vector<Rewardable::Q> rQs;
        };

        std::vector<Spawn> spawns;
        float delay = 0;  // How long the next step waits while an enemy is alive.
    };

    struct Enemy {
        Ref<Actor> actor;
        Step::Spawn spawn;
    };

    static constexpr int kHighestStar = 3;

    int waveNum = 1;
    int stepNum = 0;  // The next to be released.
    State state = State::Ready;
    float timer = 0;
    std::vector<Step> steps;
    std::vector<Enemy> enemies;

    Wave() { Init(); }

    // Builds the steps of `waveNum`.
    void Init();
    void EndWave();
    // Releases the next step. After the last there is none.
    const Step* NextStep();
    bool IsNextStep() const { return state == State::Run && (timer <= 0 || enemies.empty()); }
    bool IsNextWave() const { return state == State::End && enemies.empty(); }
    void Runtime();

    void AddEnemy(Enemy enemy) { enemies.push_back(std::move(enemy)); }
    std::optional<Enemy> RemoveEnemy(const Actor& actor);
};

}  // namespace vantoria
