/*
 * Builds the steps of a wave from its number and tracks how many are out. Releasing a step puts
 * the wave in Run, where the timer counts down; asking for one past the last puts it in End, and
 * EndWave raises the number and starts over in Ready. The caller adds and removes the enemies.
 */
#include "battle/time_attack/wave.h"

#include "battle/hud/ui_hud.h"
#include "data/balance.h"

namespace vantoria {
namespace {

using Spawn = Wave::Step::Spawn;

constexpr int kWavesPerElite = 3;
// The better the plane, the more slowly its level rises from wave to wave.
constexpr float kLevelsPerWave[Wave::kHighestStar] = {1.5F, 1.4F, 1.25F};
constexpr int kBossLevelsPerWave = 2;

// The star indexes kLevelsPerWave, so it must be 1 to 3. The level is cut to a whole number: in
// wave 5 a plane of 1 star gets 7 from 7.5, one of 3 stars 6 from 6.25.
Spawn Fighter(int wave, int star, float addTime) {
    return {.star = star,
            .lv = static_cast<int>(kLevelsPerWave[star - 1] * static_cast<float>(wave)),
            .addTime = addTime,
            .rQs = {{Balance::ID_GOLD, 100 * wave}}};
}

Spawn Boss(int wave) {
    return {.lv = kBossLevelsPerWave * wave,
            .isBoss = true,
            .addTime = 30,
            .rQs = {{Balance::ID_RUBY, wave}, {Balance::ID_GOLD, 500 * wave}}};
}

Spawn Elite(int wave) {
    return {.lv = kBossLevelsPerWave * wave,
            .isElite = true,
            .addTime = 60,
            .rQs = {{Balance::ID_RUBY, 2 * wave}, {Balance::ID_GOLD, 1000 * wave}}};
}

// Every third wave is one elite alone. Waves 1 and 2 send single fighters, and from wave 4 they
// come in groups; both kinds end with a boss.
std::vector<Wave::Step> StepsOf(int n) {
    if (n % kWavesPerElite == 0) return {{{Elite(n)}, 0}};
    if (n < kWavesPerElite) {
        return {{{Fighter(n, 1, 5)}, 30}, {{Fighter(n, 2, 10)}, 40}, {{Fighter(n, 3, 15)}, 50}, {{Boss(n)}, 0}};
    }
    return {{{Fighter(n, 1, 5), Fighter(n, 1, 5)}, 30},
            {{Fighter(n, 1, 5), Fighter(n, 1, 5), Fighter(n, 2, 10)}, 40},
            {{Fighter(n, 1, 10), Fighter(n, 2, 10), Fighter(n, 3, 15)}, 50},
            {{Boss(n)}, 0}};
}

}  // namespace

void Wave::Init() {
    stepNum = 0;
    timer = 0;
    enemies.clear();
    steps = StepsOf(waveNum);
    state = State::Ready;
}

void Wave::EndWave() {
    ++waveNum;
    Init();
}

const Wave::Step* Wave::NextStep() {
    const int index = stepNum++;
    if (index >= std::ssize(steps)) {
        state = State::End;
        return nullptr;
    }
    timer = steps[index].delay;
    state = State::Run;
    // The pointer leads into steps and is good only until Init builds the next list.
    return &steps[index];
}

void Wave::Runtime() {
    if (state != State::Run) return;
    timer -= Time::deltaTime();
    UiHud::ins->NextStepTime(static_cast<int>(timer));
}

std::optional<Wave::Enemy> Wave::RemoveEnemy(const Actor& actor) {
    const auto found = std::ranges::find_if(enemies, [&actor](const Enemy& each) { return each.actor == &actor; });
    if (found == enemies.end()) return std::nullopt;
    Enemy removed = std::move(*found);
    enemies.erase(found);
    return removed;
}

}  // namespace vantoria
