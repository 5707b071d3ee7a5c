#pragma once

#include "engine/scene/component.h"

namespace vantoria {

// The root of a piece of interface. It covers the screen, also when it lies below another canvas, and is scaled so
// that at least the reference resolution shows in both directions.
class Canvas final : public Component {
public:
    Vec2 referenceResolution{2560, 1440};
    int sortOrder = 0;  // A higher one is drawn over a lower one and is touched first.

    static void Describe(Type<Canvas>& type);

    // Pixels to a canvas unit.
    float scaleFactor() const;
    // The screen, in canvas units.
    Vec2 size() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

// Fades an element with all below it.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool blocksRaycasts = true;  // Without it, touches pass through all of them.

    static void Describe(Type<CanvasGroup>& type);
};

// Cuts off whatever of its children lies outside the element's rectangle, for the eye and for the finger.
class Mask final : public Component {};

// Switches its object off on a phone: key hints are of no use there.
class DesktopOnly final : public Component {
private:
    void OnEnable() override;
};

}  // namespace vantoria
