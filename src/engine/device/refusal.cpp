/*
 * Shows an SDL error box without a parent window, but only when the environment names a display.
 */
#include "engine/device/refusal.h"

#include <SDL.h>

#include <cstdlib>

namespace vantoria {

void ShowRefusal(const std::string& title, const std::string& line) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), line.c_str(), nullptr);
}

}  // namespace vantoria
