#pragma once

#include <string>
#include <string_view>

#include "engine/ui/anchor.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text/text_layout.h"

namespace vantoria {

class UiPainter;

// Korean and English text in the element's rectangle. What does not fit steps down to the smallest size, and is then
// cut off with an ellipsis. "<color=#RRGGBB>" and "</color>" colour a part of it.
class Text final : public Graphic {
public:
    float fontSize = 40;
    float minFontSize = 36;
    Alignment align{{0, 0.5F}};
    bool bold = true;
    bool capitals = false;
    bool wrap = false;
    bool colorTags = true;  // Off for whatever a player has typed.
    // Two ways to stand out against the 3D view.
    bool outline = false;
    bool shadow = false;

    Text() { color = kDefaultColor; }
    static void Describe(Type<Text>& type);

    const std::string& text() const;
    // Costs next to nothing when the text is the one already shown.
    void SetText(std::string_view text);
    // Shows the term's translation from now on, in whichever language is chosen.
    void SetTerm(std::string_view term);
    const std::string& term() const { return term_; }

    // False when some of it is cut off.
    bool fits();
    // The room that it asks for at its full size; the width is where a wrapping text breaks its lines.
    Vec2 Measure(float width = 0);

    const TextLayout& LayOut(Vec2 box);
    void Paint(UiPainter& painter, const Rect& rect, Color shownColor);

private:
    static constexpr Color kDefaultColor{0.957F, 0.976F, 1, 1};

    void CheckAsset(AssetCheck& check) const;
    void Reshape();

    std::string term_;
    mutable std::string text_;
    mutable std::string_view translatedInto;  // The language of `text_`, when that comes from the term.
    mutable std::optional<TextLayout::Style> shapedWith;
    TextLayout layout;
};

}  // namespace vantoria
