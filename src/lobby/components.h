/*
 * Declares the lobby's registration call without pulling in the screens' headers.
 */
#pragma once

namespace vantoria {

class Registry;

void RegisterLobbyComponents(Registry& registry);

}  // namespace vantoria
