#include "drive/driver.h"
#include "engine/scene/world.h"

namespace vantoria::drive {

void AddBattleCommands(Driver& driver) {
    driver.Add("state", [](Words&) {
        return Json::Object{{"scene", World::Get().sceneName()}, {"timeScale", Time::timeScale()}, {"battle", {}}};
    });
}

}  // namespace vantoria::drive
