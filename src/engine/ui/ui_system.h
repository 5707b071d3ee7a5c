#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/core/system.h"

namespace vantoria {

class ElementList;
class Painter;
class PointerRouter;
class UiRenderer;

// Runs all canvases: hands them the player's touches and keys, and draws them.
class UiSystem : public System<UiSystem> {
public:
    UiSystem();
    ~UiSystem();

    // Whether a touch at that pixel would land on the interface and not on the world behind it.
    bool IsOverInterface(Vec2 point);
    // The same for the mouse or the first finger.
    bool IsPointerOverInterface();

    // The parts of a frame, for Engine. Draw gives the number of triangles, which all go out in one call.
    void HandleInput();
    size_t Draw();
    // Collects the frame's triangles; this half of drawing needs no graphics context.
    const Painter& Paint();

    ElementList& elements() { return *elements_; }
    PointerRouter& pointers() { return *pointers_; }

private:
    void PaintElements();

    std::unique_ptr<ElementList> elements_;
    std::unique_ptr<PointerRouter> pointers_;
    std::unique_ptr<Painter> painter;
    std::unique_ptr<UiRenderer> renderer;
};

}  // namespace vantoria
