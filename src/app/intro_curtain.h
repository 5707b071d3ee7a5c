#pragma once

#include <string>

#include "engine/scene/component.h"

namespace vantoria {

class Animator;

// The splash's dark stays over the intro's first frames while the intro's scene reaches the GPU a share a frame, and
// lifts only then, so that no frame of the wait before the lobby is long enough to be cut short by the clock.
class IntroCurtain : public Component {
public:
    Ref<Animator> animator;
    std::string lift;  // The state that lifts it.

    static void Describe(Type<IntroCurtain>& type);

private:
    void OnStart() override;
    void OnDestroy() override;
    Routine LiftOnceDrawn();
    void Lift();
};

}  // namespace vantoria
