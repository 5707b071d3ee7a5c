/*
 * Paints a sprite as a shape or as a picture from the atlas, and shows only part of it when
 * `fillAmount` is below 1. A straight fill shortens a shape's rectangle, while a picture or a
 * radial fill is cut by the painter, so KeepFilledPart must run before the painting.
 */
#include "engine/ui/image.h"

#include "engine/scene/type.h"
#include "engine/ui/draw/ui_painter.h"
#include "engine/ui/picture.h"
#include "engine/ui/ui_shape.h"

namespace vantoria {
namespace {

constexpr float kFullTurn = 360;
constexpr Vec4 kShadowColor{0, 0, 0, 0.7F};

Rect LargestInside(const Rect& rect, Vec2 proportions) {
    const Vec2 factors = rect.size() / proportions;
    // The smaller factor fits both sides: a square picture in 200 by 100 becomes 100 by 100,
    // centred.
    const Vec2 half = proportions * std::min(factors.x, factors.y) / 2.0F;
    return RectBetween(rect.center() - half, rect.center() + half);
}

}  // namespace

void Image::Describe(Type<Image>& type) {
    type.Inherit<Graphic>();
    type.Field("sprite", &Image::sprite);
    type.Field("tint", &Image::color);
    type.Field("keepAspect", &Image::keepAspect);
    type.Field("fill", &Image::fill);
    type.Field("fillAmount", &Image::fillAmount);
    type.Field("fillStart", &Image::fillStart);
    type.Field("shadow", &Image::shadow);
}

void Image::Paint(UiPainter& painter, Rect rect, const Sprite& shown) const {
    // An empty radial fill must stop here: KeepSector would add no wedge, and without wedges the
    // painter keeps everything.
    if (!(fillAmount > 0) || rect.width <= 0 || rect.height <= 0) return;
    if (const UiShape* shape = shown.shape()) {
        // A bar keeps its rounded end by being shorter, not by being cut.
        if (isRadial()) KeepFilledPart(painter, rect);
        shape->Paint(painter, isRadial() ? rect : FilledPart(rect));
    } else if (const Picture* picture = shown.picture()) {
        PaintPicture(painter, rect, *picture);
    }
}

Rect Image::FilledPart(Rect rect) const {
    // At 0.25 of 200 units, 150 are missing; a fill from the right moves the left edge by those
    // 150.
    const float missing = rect.width * (1 - Clamp01(fillAmount));
    if (fill == Fill::Right) rect.x += missing;
    if (!isRadial()) rect.width -= missing;
    return rect;
}

void Image::KeepFilledPart(UiPainter& painter, const Rect& rect) const {
    if (fillAmount >= 1) return;
    const Rect part = FilledPart(rect);
    const float sweep = fillAmount * kFullTurn;
    switch (fill) {
        case Fill::Left: return painter.KeepSide({{-1, 0}, -part.max().x});
        case Fill::Right: return painter.KeepSide({{1, 0}, part.x});
        case Fill::Clockwise: return painter.KeepSector(rect.center(), fillStart, fillStart + sweep);
        case Fill::CounterClockwise: return painter.KeepSector(rect.center(), fillStart - sweep, fillStart);
    }
}

void Image::PaintPicture(UiPainter& painter, Rect rect, const Picture& picture) const {
    const Vec2 pictureSize{picture.width, picture.height};
    // Fitted first, so that the fill is measured on the picture and not on the margins beside it.
    if (keepAspect) rect = LargestInside(rect, pictureSize);
    KeepFilledPart(painter, rect);

    // Only the corner is snapped, so that an icon that moves does not wobble in size.
    const Vec2 corner = painter.Snap(rect.min());
    rect = {corner.x, corner.y, painter.SnapLength(rect.width), painter.SnapLength(rect.height)};
    const Vec2 shares = rect.size() * painter.detailScale() / pictureSize;
    // 32 units at 2 pixels each, from a picture 128 wide, ask for half its size; the larger share
    // decides.
    const Atlas::Entry& entry = painter.atlas().OfPicture(picture, std::max(shares.x, shares.y));
    if (shadow > 0) {
        const Rect below{rect.x, rect.y - shadow, rect.width, rect.height};
        painter.Quad(below, entry.texel, entry.texel + entry.size, kShadowColor);
    }
    // White, since Emit multiplies in the tint that was given to Begin.
    painter.Quad(rect, entry.texel, entry.texel + entry.size, Vec4{1});
}

}  // namespace vantoria
