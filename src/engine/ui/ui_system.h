#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/system.h"

namespace vantoria {

class ElementList;
class RectTransform;
class UiPainter;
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

    // For Engine's frame.
    void HandleInput();
    // Collects the frame's triangles; this half of drawing needs no graphics context. Behind a loading screen, what
    // lies under it may be left for a later frame.
    const UiPainter& Paint(bool mayLeaveCoveredOut = false);

    ElementList& elements() { return *elements_; }
    PointerRouter& pointers() { return *pointers_; }

private:
    void Draw();
    void PaintElements(bool mayLeaveCoveredOut);

    std::unique_ptr<ElementList> elements_;
    std::unique_ptr<PointerRouter> pointers_;
    std::unique_ptr<UiPainter> painter;
    std::unique_ptr<UiRenderer> renderer;
    // The plate that last covered the screen, and how many of the elements under it have been painted once.
    Ref<RectTransform> cover;
    size_t coveredReady = 0;
};

}  // namespace vantoria
