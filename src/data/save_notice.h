#pragma once

#include <string>

#include "engine/scene/component.h"

namespace vantoria {

// Tells the player when the save was damaged, and when it cannot be written: at the first failure, and again after
// each battle and each purchase for as long as the writes keep failing.
class SaveNotice : public Component {
public:
    static void Describe(Type<SaveNotice>& type);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void TellOfDamage();
    void TellOfFailure();

    bool hasWriteFailed = false;
    bool isReminderDue = false;
    std::string lastScene;
    double lastToldTime = -1e9;
};

}  // namespace vantoria
