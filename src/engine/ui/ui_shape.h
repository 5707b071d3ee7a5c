#pragma once

#include "engine/core/math.h"

namespace vantoria {

class Json;
class UiPainter;

// A plate, disc or ring that is drawn as geometry, and so is exact at any size. Lengths are canvas units.
struct UiShape {
    float chamfer = 0;  // Cuts the top left and the bottom right corner.
    float radius = 0;   // Rounds all four; half the shorter side or more makes a disc or a pill.
    Color fillFrom{0, 0, 0, 0};
    Color fillTo{0, 0, 0, 0};
    bool sideways = false;  // The fill runs from left to right, not from top to bottom.
    Color edge{0, 0, 0, 0};
    float edgeWidth = 2;
    int cells = 0;  // Above 1, the edge colour draws the lines between that many cells in place of an outline.

    void Paint(UiPainter& painter, const Rect& rect) const;
};

// {"chamfer": 20, "fill": ["#24426A", "#1A3152"], "edge": "#3D5F8A"}. One colour fills evenly; a radius may be "round".
void ReadValue(const Json& json, UiShape& shape);

}  // namespace vantoria
