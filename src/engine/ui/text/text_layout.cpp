/*
 * Turns a string into letters, breaks these into lines and places their glyphs in a box. SetText
 * must come first: it reads the tags and stores advances as fractions of the font size, so trying
 * another size only means breaking lines again. Arrange then finds a size, cuts off what is left
 * over and places the glyphs. `lines` is working space that Measure overwrites too, but the placed
 * glyphs stay as they were, so Arrange can return early for an unchanged frame.
 */
#include "engine/ui/text/text_layout.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/json_values.h"

namespace vantoria {
namespace {

constexpr char32_t kEllipsis = 0x2026;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 2;
constexpr float kTolerance = 0.5F;      // A box made to measure must not fail through rounding.
constexpr float kHalfCapital = 0.335F;  // From the baseline to the middle of a line.
constexpr std::string_view kOpenTag = "<color=", kCloseTag = "</color>";

// Takes the first character off the text. A byte that is not UTF-8 reads as a question mark.
char32_t TakeCharacter(std::string_view& text) {
    utf8proc_int32_t character = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const uint8_t*>(text.data()), text.size(), &character);
    text.remove_prefix(length > 0 ? length : 1);
    return length > 0 ? character : U'?';
}

// Takes "<color=#RRGGBB>" or "<color=#RRGGBBAA>" off the text, if it starts with one.
std::optional<Color> TakeColorTag(std::string_view& text) {
    if (!text.starts_with(kOpenTag)) return {};
    const size_t end = text.find('>');
    if (end == text.npos) return {};
    const auto color = ParseColor(text.substr(kOpenTag.size(), end - kOpenTag.size()));
    // A tag whose colour cannot be read stays in the text and shows as written.
    if (color) text.remove_prefix(end + 1);
    return color;
}

// The first line needs only the height of its letters, not the gap to a next one.
size_t LinesThatFit(float height, float fontSize) {
    // Without this the difference below could be negative, which a size_t cannot hold. For a
    // height of 100 at size 40, 60.5 / 52 gives one more line, so 2 in all.
    if (height + kTolerance < fontSize) return 0;
    return 1 + size_t((height + kTolerance - fontSize) / (fontSize * TextLayout::kLineHeight));
}

}  // namespace

void TextLayout::SetText(std::string_view text, Style newStyle) {
    style = newStyle;
    letters.clear();
    arrangedFor.reset();
    // Slot 0 stays empty: it stands for letters outside any tag.
    std::array<std::optional<Color>, 8> colors;
    size_t depth = 0;
    while (!text.empty()) {
        if (const auto color = style.colorTags ? TakeColorTag(text) : std::nullopt) {
            // The cap keeps the index within the array when tags nest deeper than 7.
            depth = std::min(depth + 1, colors.size() - 1);
            colors[depth] = color;
        } else if (depth > 0 && text.starts_with(kCloseTag)) {
            text.remove_prefix(kCloseTag.size());
            --depth;
        } else {
            Append(TakeCharacter(text), colors[depth]);
        }
    }
}

void TextLayout::Append(char32_t character, std::optional<Color> color) {
    // Dropped so that "\r\n" ends one line, not two.
    if (character == U'\r') return;
    if (character == U'\t') character = U' ';
    if (style.capitals) character = utf8proc_toupper(character);
    Fonts& fonts = Fonts::Shared();
    // A line break keeps its character for BreakLines but borrows the blank's glyph, or it would
    // look up a glyph of its own.
    const Glyph glyph = fonts.Find(character == U'\n' ? U' ' : character, style.bold);
    // Kerning goes into the previous advance, so that a plain sum of advances is the width.
    if (!letters.empty()) letters.back().advance += fonts.Kerning(letters.back().glyph, glyph);
    letters.push_back({character, glyph, glyph.advance, color});
}

float TextLayout::WidthOf(size_t begin, size_t end) const {
    float width = 0;
    for (size_t i = begin; i < end; ++i) width += letters[i].advance;
    return width;
}

float TextLayout::WidestLine() const {
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    return widest;
}

// Lines end at blanks, in Korean as in English. What is longer than a whole line is split at a no-break space if it
// has one, and only otherwise within a word.
void TextLayout::BreakLines(float maxWidth) {
    lines.clear();
    size_t begin = 0, lastBlank = 0, lastJoin = 0;
    float width = 0;
    const auto endLine = [&](size_t end, size_t next) {
        lines.push_back({begin, end, WidthOf(begin, end)});
        begin = next;
    };
    for (size_t i = 0; i < letters.size(); ++i) {
        width += letters[i].advance;
        if (letters[i].character == U'\n') {
            endLine(i, i + 1);
            width = 0;
        } else if (letters[i].character == U' ') {
            lastBlank = i;
        } else if (letters[i].character == kNoBreakSpace) {
            // Blanks never start a new line themselves; only a letter that overruns does. `i >
            // begin` leaves at least one letter on a line in a box narrower than that.
            lastJoin = i;
        } else if (width > maxWidth && i > begin) {
            // A gap counts only after the start of this line, so those of earlier lines are
            // ignored. With letters 1 wide and room for 4, "ab cd" overruns at "d" and breaks at
            // the blank, which belongs to neither line.
            if (const size_t gap = lastBlank > begin ? lastBlank : lastJoin; gap > begin) {
                endLine(gap, gap + 1);
            } else {
                endLine(i, i);
            }
            // The letters after the gap have moved to the new line, so its width is counted
            // afresh.
            width = WidthOf(begin, i + 1);
        }
    }
    // Runs for an empty text too, so `lines` is never empty.
    endLine(letters.size(), letters.size());
}

Vec2 TextLayout::Measure(float fontSize, float wrapWidth) {
    BreakLines(wrapWidth > 0 ? (wrapWidth + kTolerance) / fontSize : kUnlimited);
    return Vec2{WidestLine(), lines.size() * kLineHeight} * fontSize;
}

void TextLayout::Arrange(const Frame& frame) {
    if (arrangedFor == frame) return;
    arrangedFor = frame;
    // A minimum above the wanted size must not enlarge the text.
    const float smallest = std::min(frame.minFontSize, frame.fontSize);
    // From 40 with a minimum of 37 the sizes tried are 40, 38 and 37. The last one tried stays in
    // `fontSize_` and `lines`, which the steps below use. An empty text fits any box.
    fits_ = TryFontSize(frame, frame.fontSize) || letters.empty();
    while (!fits_ && fontSize_ > smallest) fits_ = TryFontSize(frame, std::max(smallest, fontSize_ - kShrinkStep));
    if (!fits_) CutOff(frame);
    PlaceGlyphs(frame);
}

bool TextLayout::TryFontSize(const Frame& frame, float size) {
    fontSize_ = size;
    const float maxWidth = (frame.box.x + kTolerance) / size;
    BreakLines(frame.wrap ? maxWidth : kUnlimited);
    return WidestLine() <= maxWidth && lines.size() <= LinesThatFit(frame.box.y, size);
}

void TextLayout::CutOff(const Frame& frame) {
    // One line stays even in a box too low for it.
    const size_t kept = std::max<size_t>(1, LinesThatFit(frame.box.y, fontSize_));
    if (lines.size() > kept) {
        lines.resize(kept);
        lines.back().cut = true;
    }
    const float maxWidth = (frame.box.x + kTolerance) / fontSize_;
    const float ellipsis = Fonts::Shared().Find(kEllipsis, style.bold).advance;
    for (Line& line : lines) {
        line.cut = line.cut || line.width > maxWidth;
        if (!line.cut) continue;
        // Room for the ellipsis is taken first, then letters go from the end. With room for 5, a
        // line of 6 and an ellipsis of 1 make 7, so two letters of width 1 go. Blanks before the
        // ellipsis go as well.
        line.width += ellipsis;
        while (line.end > line.begin && (line.width > maxWidth || letters[line.end - 1].character == U' ')) {
            line.width -= letters[--line.end].advance;
        }
    }
}

void TextLayout::PlaceGlyphs(const Frame& frame) {
    glyphs_.clear();
    const float lineHeight = fontSize_ * kLineHeight;
    const Vec2 block{WidestLine() * fontSize_, lines.size() * lineHeight};
    inkMin_ = (frame.box - block) * frame.align;
    inkMax_ = inkMin_ + block;
    // Y points up, so the first line is the highest. At size 40 its baseline lies 26 + 13.4 below
    // the top of the block.
    float baseline = inkMax_.y - lineHeight / 2 - kHalfCapital * fontSize_;
    for (const Line& line : lines) {
        // Each line is aligned by its own width, not by that of the block.
        Vec2 pen{(frame.box.x - line.width * fontSize_) * frame.align.x, baseline};
        for (size_t i = line.begin; i < line.end; ++i) {
            if (letters[i].character != U' ') glyphs_.push_back({letters[i].glyph, pen, letters[i].color});
            pen.x += letters[i].advance * fontSize_;
        }
        if (line.cut) glyphs_.push_back({Fonts::Shared().Find(kEllipsis, style.bold), pen, {}});
        baseline -= lineHeight;
    }
}

}  // namespace vantoria
