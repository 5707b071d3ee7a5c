/*
 * Waits at least one frame before asking whether new work is left.
 */
#include "engine/render/drawn_whole.h"

#include "engine/render/renderer.h"

namespace vantoria {

Routine UntilDrawnWhole() {
    do {
        co_await NextFrame{};
    } while (Renderer::Get().isDrawing() && Renderer::Get().hasNewWorkLeft());
}

}  // namespace vantoria
