#pragma once

#include "engine/scene/component.h"

namespace vantoria {

// Lets its element fade from sight after it has been switched off. Only the picture lingers: to the game and to the
// finger the element is gone at once.
class FadeOnClose final : public Component {
public:
    float seconds = 0.12F;  // Real ones.

    static void Describe(Type<FadeOnClose>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    int64_t openedInFrame = 0;
};

}  // namespace vantoria
