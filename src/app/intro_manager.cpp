#include "app/intro_manager.h"

#include "data/user.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "foundation/game_manager.h"

namespace vantoria {

void IntroManager::Describe(Type<IntroManager>& type) {
    type.Action("MoveLobby", &IntroManager::MoveLobby);
}

void IntroManager::OnStart() {
    User::ins->Init();
    if (User::ins->s.uid.empty()) User::ins->CreateUserId();
    MoveLobby();
}

void IntroManager::MoveLobby() {
    World::Get().LoadSceneAsync(kLobbyScene);
}

}  // namespace vantoria
