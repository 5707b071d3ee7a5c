#pragma once

#include "support/test_engine.h"

namespace vantoria {

// The engine with the application object and a loaded save, and the Utility and PoolManager that every scene has.
class TestGame : public TestEngine {
public:
    explicit TestGame(const std::function<void(EngineOptions&)>& adjust = {});

    // Quits and starts again on the same data folder.
    void Restart();
};

// The same on a running engine, for a test that first adds assets or writes preferences.
void StartGame(TestEngine& engine);

}  // namespace vantoria
