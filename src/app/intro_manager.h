#pragma once

#include "engine/scene/component.h"

namespace vantoria {

// Takes the game from the splash to the lobby.
class IntroManager : public Component {
public:
    static void Describe(Type<IntroManager>& type);

    void MoveLobby();

private:
    void OnStart() override;
};

}  // namespace vantoria
