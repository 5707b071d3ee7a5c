#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"

namespace vantoria {

// Plays keyframed states on the objects below it. A state with events and no loop is a timeline.
class Animator : public Component {
public:
    static void Describe(Type<Animator>& type);

    // Starts a state from its beginning, even when it is the one playing.
    void Play(std::string_view state);
    // Parameters steer the transitions.
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value) { SetInteger(name, value ? 1 : 0); }
};

}  // namespace vantoria
