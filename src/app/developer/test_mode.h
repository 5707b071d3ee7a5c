#pragma once

#include "engine/scene/component.h"

namespace vantoria {

class InputField;

// Switches its object off unless the game was started with --dev.
class DeveloperOnly : public Component {
private:
    void OnEnable() override;
};

// The developer panel's buttons. One whose field holds no whole number throws, and changes nothing.
class TestMode : public Component {
public:
    Ref<InputField> inputXp, inputRuby, inputGold, inputTimeAttackScore, inputStageIdx;

    static void Describe(Type<TestMode>& type);

    void AddXp();
    void AddRuby();
    void AddGold();
    void AddTimeAttackScore();
    // These two leave it to the next save to store the stars.
    void StageOpen();
    void AllStageOpen();
    void AllFlightOpen();
};

// A hidden button. The first press opens every stage and gives the highest level, and the next one puts it away.
class ClickAndHide : public Component {
public:
    static void Describe(Type<ClickAndHide>& type);

    void Off();

private:
    bool isClick = false;
};

}  // namespace vantoria
