#pragma once

#include "engine/ui/anchor.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace vantoria {

class UiPainter;

// Shows a sprite in the element's rectangle, tinted by its colour ("tint" in data). With no sprite it shows nothing.
class Image final : public Graphic {
public:
    // The side from which a partial image grows; the radial ones start at `fillStart`.
    enum class Fill { Left, Right, Clockwise, CounterClockwise };

    Sprite sprite;
    bool keepAspect = true;  // For pictures.
    Fill fill = Fill::Left;
    float fillAmount = 1;
    float fillStart = 0;  // Degrees, clockwise from the top.
    float shadow = 0;     // How far below a picture its dark copy lies.

    static void Describe(Type<Image>& type);

    // `shown` is the sprite, or the one that the state of a button puts in its place.
    void Paint(UiPainter& painter, Rect rect, const Sprite& shown) const;

private:
    bool isRadial() const { return fill == Fill::Clockwise || fill == Fill::CounterClockwise; }
    Rect FilledPart(Rect rect) const;
    void KeepFilledPart(UiPainter& painter, const Rect& rect) const;
    void PaintPicture(UiPainter& painter, Rect rect, const Picture& picture) const;
};

}  // namespace vantoria
