#pragma once

// What can be seen of the interface, for tools and tests. Rectangles are pixels from the bottom left, and both lists
// are in the order of drawing.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace vantoria {

class Object;

// Anything that takes a tap or a hold.
struct VisibleButton {
    Ref<Object> object;
    std::string name;
    std::string label;                 // Its first text, as written and not in the capitals it may be shown in.
    std::vector<std::string> actions;  // Bound in data; none for a listener added in code.
    bool isInteractable = false;
    bool isCovered = false;
    Rect rect;
    Vec2 tapPoint;  // Where a finger reaches it, unless it is covered.

    bool enabled() const { return isInteractable && !isCovered; }
};

struct VisibleText {
    std::string name;
    std::string text;
    bool fits = true;  // False when it is cut off, by its own box or by the edge of the screen.
    Rect rect;
};

std::vector<VisibleButton> VisibleButtons();
std::vector<VisibleText> VisibleTexts();

// Enabled buttons that a finger misses somewhere in the square of the least touch size around their middle, each
// with what takes the touch there instead. The screen's edge is no fault.
std::vector<std::string> CrampedButtons();

}  // namespace vantoria
