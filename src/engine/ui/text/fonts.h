#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace vantoria {

inline constexpr char32_t kNoBreakSpace = 0xA0;

// One character as some face draws it. Lengths are fractions of the font size, so a text measures the same in any
// window.
struct Glyph {
    uint8_t face = 0;
    uint16_t index = 0;
    float advance = 0;
};

// Coverage of a drawn glyph, top row first. `left` and `top` lead from the pen to its top left pixel.
struct GlyphBitmap {
    int width = 0, height = 0, left = 0, top = 0;
    std::vector<uint8_t> coverage;
};

// The game's typefaces in two weights: Play, and NanumBarunGothic for each character that Play lacks.
class Fonts {
public:
    // Regular, its second face, bold, its second face.
    using Files = std::array<std::string, 4>;
    static const Files kFiles;
    // What a character that no face has is drawn as.
    static constexpr char32_t kStandIn = U'?';

    // Opened on first use and never changed, so that one set serves the whole process.
    static Fonts& Shared();
    // Throws an Error that names the file when one is missing, cut short or cannot draw the stand-in.
    explicit Fonts(const Files& files);
    ~Fonts();

    // The stand-in for a character that no face of the weight has.
    Glyph Find(char32_t character, bool bold);
    // Whether a face of the weight has the character itself.
    bool Draws(char32_t character, bool bold) const;
    float Kerning(Glyph left, Glyph right) const;

    // `shift` moves the glyph right by a fraction of a pixel; `outline` fattens it by that many pixels on every side.
    GlyphBitmap Rasterize(Glyph glyph, float pixelSize, float shift, float outline);

private:
    std::optional<Glyph> Look(char32_t character, bool bold) const;

    struct Faces;
    std::unique_ptr<Faces> faces;
    std::unordered_map<uint32_t, Glyph> found;
};

}  // namespace vantoria
