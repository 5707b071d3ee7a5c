#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/text/fonts.h"

namespace vantoria {

// Turns a string into glyphs on lines. All lengths are canvas units, and nothing here needs a graphics context.
class TextLayout {
public:
    static constexpr float kLineHeight = 1.3F;

    struct Style {
        bool bold = true;
        bool capitals = false;
        bool colorTags = true;
        bool operator==(const Style&) const = default;
    };

    struct Frame {
        Vec2 box{0};
        float fontSize = 0;
        float minFontSize = 0;
        bool wrap = false;
        Vec2 align{0};  // From (0, 0), the bottom left of the box, to (1, 1).
        bool operator==(const Frame&) const = default;
    };

    struct Placed {
        Glyph glyph;
        Vec2 pen;                    // From the bottom left of the box.
        std::optional<Color> color;  // Set inside a colour tag.
    };

    void SetText(std::string_view text, Style style);

    // The room that the text asks for at this size. With a `wrapWidth` of 0 only line breaks end a line.
    Vec2 Measure(float fontSize, float wrapWidth);

    // Steps the size down until the text fits the box, and cuts it off with an ellipsis if it still does not.
    void Arrange(const Frame& frame);

    std::span<const Placed> glyphs() const { return glyphs_; }
    float fontSize() const { return fontSize_; }
    bool fits() const { return fits_; }
    // The part of the box that the lines cover.
    Vec2 inkMin() const { return inkMin_; }
    Vec2 inkMax() const { return inkMax_; }

private:
    struct Letter {
        char32_t character;
        Glyph glyph;
        float advance;  // With the kerning towards the next letter, as a fraction of the font size.
        std::optional<Color> color;
    };
    struct Line {
        size_t begin, end;
        float width;  // As a multiple of the font size.
        bool cut = false;
    };

    void Append(char32_t character, std::optional<Color> color);
    void BreakLines(float maxWidth);
    float WidthOf(size_t begin, size_t end) const;
    float WidestLine() const;
    bool TryFontSize(const Frame& frame, float size);
    void CutOff(const Frame& frame);
    void PlaceGlyphs(const Frame& frame);

    Style style;
    std::vector<Letter> letters;
    std::vector<Line> lines;
    std::vector<Placed> glyphs_;
    std::optional<Frame> arrangedFor;
    float fontSize_ = 0;
    bool fits_ = true;
    Vec2 inkMin_{0}, inkMax_{0};
};

}  // namespace vantoria
