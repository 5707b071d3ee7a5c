/*
 * Puts the game's objects on a bare engine: the global template, then the utility and pool
 * objects, then the user's data. The constructor and Restart both go through StartGame, because a
 * new engine has none of these.
 */
#include "support/test_game.h"

#include "data/user.h"
#include "engine/assets/templates.h"
#include "foundation/game_manager.h"

namespace vantoria {

void StartGame(TestEngine& engine) {
    Statics::GameMode = GameMode::Scenario;
    Statics::StageIdx = Statics::NoStage;
    Templates::Get().Load(kGlobalTemplate).Instantiate();
    engine.Spawn(R"({"name": "utility", "Utility": {}})");
    engine.Spawn(R"({"name": "pool", "PoolManager": {}})");
    User::ins->Init();
}

TestGame::TestGame(const std::function<void(EngineOptions&)>& adjust) : TestEngine(adjust) {
    StartGame(*this);
}

void TestGame::Restart() {
    TestEngine::Restart();
    StartGame(*this);
}

}  // namespace vantoria
