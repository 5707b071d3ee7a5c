#pragma once

#include "engine/scene/component.h"

namespace vantoria {

// Tells the player when the save was damaged, and when it cannot be written.
class SaveNotice : public Component {
public:
    static void Describe(Type<SaveNotice>& type);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void TellOfDamage();

    bool hasWriteFailed = false;
};

}  // namespace vantoria
