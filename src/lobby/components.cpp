#include "lobby/components.h"

namespace vantoria {

void RegisterLobbyComponents([[maybe_unused]] Registry& registry) {}

}  // namespace vantoria
