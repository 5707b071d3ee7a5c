/*
 * Draws a string inside its element's rectangle as a shadow, an outline and the letters, painted
 * in that order from the same arranged glyphs. A string or a term sets the content, text()
 * translates a term when it is read, Reshape hands the result to the layout, and LayOut arranges
 * it for a box. They share `shapedWith`: once it is reset, the next Reshape builds the letters
 * anew. Code that uses the layout must therefore go through Reshape first.
 */
#include "engine/ui/text.h"

#include "engine/assets/localization.h"
#include "engine/scene/type.h"
#include "engine/ui/draw/ui_painter.h"
#include "engine/ui/rect_transform.h"

namespace vantoria {
namespace {

constexpr Color kInk{0.024F, 0.051F, 0.102F, 1};
constexpr float kOutlineWidth = 3.5F, kOutlineAlpha = 0.78F;
constexpr float kShadowDrop = 4, kShadowAlpha = 0.6F;
constexpr float kLargestGlyphPixels = 400;

// One coat of a text: its shadow, its outline or its letters.
struct Coat {
    Vec2 origin;
    Color color;
    float outline = 0;
    bool takesTagColors = false;
};

void PaintCoat(UiPainter& painter, const TextLayout& layout, const Coat& coat) {
    // Past the cap the atlas gets a smaller glyph and the quad stretches it, so the text keeps its
    // size: 300 units at a canvas scale of 2 would need 600 pixels, so the scale becomes 400 /
    // 300.
    const float scale = std::min(painter.canvasScale(), kLargestGlyphPixels / layout.fontSize());
    for (const TextLayout::Placed& placed : layout.glyphs()) {
        // The pen goes to a whole pixel, and the glyph is drawn shifted by what is left over.
        const Vec2 pen = placed.pen * scale;
        const float wholeX = std::floor(pen.x);
        // A pen just below a whole number, such as -1e-9, leaves a remainder that rounds to 1, and
        // the cap keeps the index in range.
        const int shift = std::min(int((pen.x - wholeX) * Atlas::kGlyphShifts), Atlas::kGlyphShifts - 1);
        const Atlas::Entry& entry =
            painter.atlas().OfGlyph(placed.glyph, layout.fontSize() * scale, shift, coat.outline * scale);
        const Vec2 topLeft = coat.origin + (Vec2{wholeX, std::round(pen.y)} + entry.bearing) / scale;
        const Vec2 extent = entry.size / scale;

        Color color = coat.color;
        // The tag's alpha is multiplied by the coat's, so tagged letters fade along with the rest
        // of the text.
        if (coat.takesTagColors && placed.color) color = placed.color->WithAlpha(placed.color->a * coat.color.a);
        painter.Quad({topLeft.x, topLeft.y - extent.y, extent.x, extent.y}, entry.texel, entry.texel + entry.size,
                     UiPainter::Premultiplied(color));
    }
}

}  // namespace

void Text::Describe(Type<Text>& type) {
    type.Inherit<Graphic>();
    type.Field("text", &Text::text_);
    type.Field("term", &Text::term_);
    type.Field("color", &Text::color);
    type.Field("fontSize", &Text::fontSize);
    type.Field("minFontSize", &Text::minFontSize);
    type.Field("align", &Text::align);
    type.Field("bold", &Text::bold);
    type.Field("capitals", &Text::capitals);
    type.Field("wrap", &Text::wrap);
    type.Field("colorTags", &Text::colorTags);
    type.Field("outline", &Text::outline);
    type.Field("shadow", &Text::shadow);
    type.Check(&Text::CheckAsset);
}

void Text::CheckAsset(AssetCheck& check) const {
    RequireTerm(check, term_);
    check.Require(fontSize > 0 && minFontSize > 0, "a font size must be above 0");
}

const std::string& Text::text() const {
    // Translation waits until the text is read, so a change of language needs no call to this
    // object.
    if (!term_.empty() && translatedInto != Localization::Get().language()) {
        translatedInto = Localization::Get().language();
        text_ = Translate(term_);
        shapedWith.reset();
    }
    return text_;
}

void Text::SetText(std::string_view text) {
    // The term goes even when the text is equal, or the text would still change with the language.
    term_.clear();
    if (text == text_) return;
    text_ = text;
    shapedWith.reset();
}

void Text::SetTerm(std::string_view term) {
    if (term.empty()) return SetText("");
    if (term == term_) return;
    term_ = term;
    // Makes the next text() translate, which also resets `shapedWith`.
    translatedInto = {};
}

void Text::Reshape() {
    // Must come before the comparison, as text() may reset `shapedWith`.
    const std::string& shown = text();
    const TextLayout::Style style{bold, capitals, colorTags};
    if (shapedWith == style) return;
    shapedWith = style;
    layout.SetText(shown, style);
}

bool Text::fits() {
    return LayOut(RectTransform::Of(object()).rect().size()).fits();
}

Vec2 Text::Measure(float width) {
    Reshape();
    return layout.Measure(fontSize, wrap ? width : 0);
}

const TextLayout& Text::LayOut(Vec2 box) {
    Reshape();
    layout.Arrange({box, fontSize, minFontSize, wrap, align.point});
    return layout;
}

void Text::Paint(UiPainter& painter, const Rect& rect, Color shownColor) {
    LayOut(rect.size());
    const Vec2 origin = painter.Snap(rect.min());
    if (shadow) {
        const Vec2 below = origin - Vec2{0, painter.SnapLength(kShadowDrop)};
        PaintCoat(painter, layout, {below, kInk.WithAlpha(kShadowAlpha * shownColor.a)});
    }
    if (outline) PaintCoat(painter, layout, {origin, kInk.WithAlpha(kOutlineAlpha * shownColor.a), kOutlineWidth});
    PaintCoat(painter, layout, {.origin = origin, .color = shownColor, .takesTagColors = true});
}

}  // namespace vantoria
