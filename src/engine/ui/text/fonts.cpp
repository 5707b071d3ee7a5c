#include "engine/ui/text/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace vantoria {
namespace {

// Each weight lists its faces in the order in which they are asked for a character.
constexpr int kFacesPerWeight = 2;

// FreeType counts in 64ths of a pixel: 1.5 becomes 96.
FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

GlyphBitmap Copy(const FT_BitmapGlyphRec& drawn) {
    GlyphBitmap bitmap{int(drawn.bitmap.width), int(drawn.bitmap.rows), drawn.left, drawn.top, {}};
    bitmap.coverage.resize(size_t(bitmap.width) * bitmap.height);
    for (int row = 0; row < bitmap.height; ++row) {
        // Row by row, because FreeType's rows may be padded (`pitch`) while `coverage` is packed
        // to the width.
        std::copy_n(drawn.bitmap.buffer + row * drawn.bitmap.pitch, bitmap.width,
                    bitmap.coverage.begin() + row * bitmap.width);
    }
    return bitmap;
}

uint32_t BigEndian(std::string_view bytes, size_t at, size_t length) {
    uint32_t value = 0;
    // The cast keeps bytes from 0x80 up from being sign-extended. The bytes 01 2C give 300.
    for (size_t i = 0; i < length; ++i) value = value << 8 | uint8_t(bytes[at + i]);
    return value;
}

// FreeType opens a font whose end is missing and then draws nothing from the missing part, so every table that the
// file's directory lists must lie within it. Only the directory is read: the Korean faces are megabytes long.
bool IsWhole(const std::filesystem::path& file) {
    constexpr size_t kDirectoryStart = 12, kEntryLength = 16;
    std::ifstream in(file, std::ios::binary);
    std::string directory(kDirectoryStart, '\0');
    if (!in.read(directory.data(), std::streamsize(directory.size()))) return false;
    const size_t tables = BigEndian(directory, 4, 2);
    directory.resize(kDirectoryStart + tables * kEntryLength);
    if (!in.read(directory.data() + kDirectoryStart, std::streamsize(tables * kEntryLength))) return false;
    std::error_code failure;
    const uintmax_t size = std::filesystem::file_size(file, failure);
    if (failure) return false;
    for (size_t i = 0; i < tables; ++i) {
        const size_t entry = kDirectoryStart + i * kEntryLength;
        // Added in 64 bits, since offset plus length could wrap in 32 and pass for a small number.
        const uint64_t end = uint64_t(BigEndian(directory, entry + 8, 4)) + BigEndian(directory, entry + 12, 4);
        if (end > size) return false;
    }
    return true;
}

}  // namespace

const Fonts::Files Fonts::kFiles = {
    "/usr/share/fonts/truetype/play/Play-Regular.ttf",
    "/usr/share/fonts/truetype/nanum/NanumBarunGothic.ttf",
    "/usr/share/fonts/truetype/play/Play-Bold.ttf",
    "/usr/share/fonts/truetype/nanum/NanumBarunGothicBold.ttf",
};

struct Fonts::Faces {
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    std::array<FT_Face, std::tuple_size_v<Files>> all{};
    Files files;
    bool hasFailedToDraw = false;

    // The stroker goes before the library it came from, and the library closes its faces itself.
    // Both calls accept null, so this also cleans up after a constructor that throws halfway.
    ~Faces() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }
};

Fonts& Fonts::Shared() {
    static Fonts fonts(kFiles);
    return fonts;
}

Fonts::Fonts(const Files& files) : faces(std::make_unique<Faces>()) {
    faces->files = files;
    if (FT_Init_FreeType(&faces->library) || FT_Stroker_New(faces->library, &faces->stroker)) {
        throw Error("the font library cannot start");
    }
    for (size_t i = 0; i < files.size(); ++i) {
        if (FT_New_Face(faces->library, files[i].c_str(), 0, &faces->all[i])) {
            throw Error("cannot read the font {}", files[i]);
        }
        if (!IsWhole(files[i])) throw Error("the font {} is cut short", files[i]);
    }
    for (const bool bold : {false, true}) {
        if (!Look(kStandIn, bold)) {
            throw Error("neither {} nor {} has \"{}\", which stands in for what they lack", files[bold * 2],
                        files[bold * 2 + 1], char(kStandIn));
        }
    }
}

// Defined here because the unique_ptr needs the complete Faces to delete it.
Fonts::~Fonts() = default;

Glyph Fonts::Find(char32_t character, bool bold) {
    // Both weights share one map: "A" is 65, so its keys are 130 for regular and 131 for bold.
    const auto [entry, isNew] = found.try_emplace(character * 2 + bold);
    if (isNew) {
        entry->second = Look(character == kNoBreakSpace ? U' ' : character, bold).value_or(*Look(kStandIn, bold));
    }
    return entry->second;
}

bool Fonts::Draws(char32_t character, bool bold) const {
    return Look(character == kNoBreakSpace ? U' ' : character, bold).has_value();
}

// Asks the faces of one weight in order, 0 and 1 for regular, 2 and 3 for bold; the first that has
// the character wins. Index 0 is FreeType's glyph for a missing character.
std::optional<Glyph> Fonts::Look(char32_t character, bool bold) const {
    const int first = bold ? kFacesPerWeight : 0;
    for (int i = first; i < first + kFacesPerWeight; ++i) {
        const FT_Face face = faces->all[i];
        const FT_UInt index = FT_Get_Char_Index(face, character);
        if (index == 0) continue;
        FT_Fixed advance = 0;
        FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
        // The unscaled advance is in font units: 1200 in a face of 2000 units per em gives 0.6.
        return Glyph{uint8_t(i), uint16_t(index), float(advance) / face->units_per_EM};
    }
    return std::nullopt;
}

float Fonts::Kerning(Glyph left, Glyph right) const {
    const FT_Face face = faces->all[left.face];
    // Glyph indices mean something only within their own face, so a pair from two faces gets no
    // kerning.
    if (left.face != right.face || !FT_HAS_KERNING(face)) return 0;
    FT_Vector kerning{};
    FT_Get_Kerning(face, left.index, right.index, FT_KERNING_UNSCALED, &kerning);
    return float(kerning.x) / face->units_per_EM;
}

GlyphBitmap Fonts::Rasterize(Glyph glyph, float pixelSize, float shift, float outline) {
    const FT_Face face = faces->all[glyph.face];
    // Set on every call, as the face still has the size of the previous glyph. With a resolution
    // of 0 FreeType assumes 72 dpi, where a point is a pixel.
    FT_Set_Char_Size(face, 0, ToFixed(pixelSize), 0, 0);
    // Light hinting sharpens horizontal strokes and leaves the widths alone.
    FT_Glyph shape = nullptr;
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(face->glyph, &shape)) {
        // A label without its letters says nothing of why, so the log does, once.
        if (!std::exchange(faces->hasFailedToDraw, true)) {
            LogError("{} cannot draw its glyph {}", faces->files[glyph.face], glyph.index);
        }
        return {};
    }
    if (outline > 0) {
        FT_Stroker_Set(faces->stroker, ToFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps only the outer border, which fills to a fattened letter, not a hollow ring. The
        // original shape is freed and replaced.
        FT_Glyph_StrokeBorder(&shape, faces->stroker, false, true);
    }
    FT_Vector origin{ToFixed(shift), 0};
    GlyphBitmap bitmap;
    // Success replaces the shape with its bitmap, and only then does the cast hold. A failure
    // leaves the shape as it was, so one FT_Done_Glyph suits both cases.
    if (!FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &origin, true)) {
        bitmap = Copy(*reinterpret_cast<FT_BitmapGlyph>(shape));
    }
    FT_Done_Glyph(shape);
    return bitmap;
}

}  // namespace vantoria
