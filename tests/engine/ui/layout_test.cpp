/*
 * Lays out and paints interface elements spawned from JSON nodes and compares their screen
 * rectangles, font sizes and painted area with figures worked out by hand. The fixture owns an
 * engine with a 2560 by 1440 window and one canvas, under which the tests spawn their elements.
 * Positions are read back through RectTransform, and what is drawn is measured from the triangles
 * that UiSystem paints. The last test counts memory allocations over repeated frames.
 */
#include <gtest/gtest.h>

#include "engine/assets/localization.h"
#include "engine/device/screen.h"
#include "engine/ui/draw/ui_painter.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "measure/allocations.h"
#include "support/test_engine.h"
#include "support/test_ui.h"

namespace vantoria {
namespace {

// One pixel to a canvas unit.
class Interface : public testing::Test {
protected:
    Object& Add(std::string_view node) { return engine.Spawn(node, &canvas); }

    static void ExpectAt(Object& object, Rect expected) {
        const Rect rect = RectTransform::Of(object).screenRect();
        // The differences in position and size are packed into one vector, so a single length
        // under 0.1 pixel covers all four numbers.
        const Vec4 error{rect.min() - expected.min(), rect.size() - expected.size()};
        EXPECT_LT(length(error), 0.1F) << object.name << " is at " << rect.x << " " << rect.y << " " << rect.width
                                       << " " << rect.height;
    }

    // In square pixels, each counted by how opaque it is.
    static float PaintedArea() {
        const UiPainter& painter = UiSystem::Get().Paint();
        float area = 0;
        // Three indices make a triangle. Half the cross product of two of its sides is its area,
        // weighted by the mean alpha of its corners. A square of 100 by 100 at half alpha gives
        // two triangles of 5000 x 0.5, so 5000 in all. Overlapping shapes are counted once for
        // each shape.
        for (size_t i = 0; i < painter.indices().size(); i += 3) {
            const auto corner = [&](int n) { return painter.vertices()[painter.indices()[i + n]]; };
            const Vec2 u = corner(1).pixel - corner(0).pixel, v = corner(2).pixel - corner(0).pixel;
            const float alpha = (corner(0).color[3] + corner(1).color[3] + corner(2).color[3]) / (3 * 255.0F);
            area += std::abs(u.x * v.y - u.y * v.x) / 2 * alpha;
        }
        return area;
    }

    // Has to stand before the canvas, because members are initialised in order of declaration and
    // the canvas is spawned by this engine.
    TestEngine engine{[](EngineOptions& options) { options.size = {2560, 1440}; }};
    Object& canvas = engine.Spawn(R"({"Canvas": {}})");
};

TEST_F(Interface, ElementsLieWhereTheirAnchorsSay) {
    // Rectangles are measured from the bottom left. The margin [10, 20, 30, 40] reads left, top,
    // right, bottom: x is 10, y is 40, the width 2560 - 10 - 30 = 2520 and the height 1440 - 20 -
    // 40 = 1380. In the last case 100 by 40 doubles to 200 by 80, and the quarter turn makes it 80
    // by 200 around (0, 720), hence {-40, 620}.
    const std::pair<const char*, Rect> cases[] = {
        {R"({})", {0, 0, 2560, 1440}},
        {R"({"size": 100})", {1230, 670, 100, 100}},
        {R"({"margin": [10, 20, 30, 40]})", {10, 40, 2520, 1380}},
        {R"({"anchor": "bottom-right", "offset": [-64, 48], "size": [400, 100]})", {2096, 48, 400, 100}},
        {R"({"anchor": "stretch-top", "size": [0, 144], "margin": [64, 0]})", {64, 1296, 2432, 144}},
        {R"({"anchor": "left", "pivot": "center", "size": [100, 40], "scale": 2, "rotation": [0, 0, 90]})",
         {-40, 620, 80, 200}},
    };
    for (const auto& [node, expected] : cases) ExpectAt(Add(node), expected);
}

TEST_F(Interface, AnotherWindowShapeAddsRoomAndScreenPointsStillMatch) {
    Object& corner = Add(R"({"anchor": "top-right", "size": 200, "children": [{"size": 20}]})");
    Screen::Get().Resize({1920, 720});
    // The height halves from 1440 to 720, so 200 units become 100 pixels. The extra width becomes
    // room, and the corner stays at the right edge: 1920 - 100 = 1820.
    ExpectAt(corner, {1820, 620, 100, 100});

    RectTransform::Of(corner.child(0)).SetScreenPosition({300, 200});
    // The child is 20 units or 10 pixels wide, so being centred on (300, 200) puts its corner at
    // (295, 195).
    ExpectAt(corner.child(0), {295, 195, 10, 10});
}

TEST_F(Interface, LayoutsShareOutRoomAndFitTheirContent) {
    Object& column = Add(R"({"anchor": "top-left", "size": [1000, 0], "ColumnLayout": {"spacing": 10, "padding": 20},
        "children": [
            {"name": "row", "size": [0, 100], "RowLayout": {"spacing": 10},
             "children": [{"name": "fixed", "size": [200, 50]}, {"name": "rest", "flex": 1}]},
            {"name": "hidden", "active": false, "size": 500},
            {"name": "grid", "GridLayout": {"cellSize": [400, 60], "spacing": 5}, "children": [{}, {}, {"name": "third"}]}]})");
    // The height is 20 padding + 100 row + 10 spacing + 125 grid + 20 padding = 275, with nothing
    // for the hidden child. Two grid cells of 400 fit the inner width of 960, so the third starts
    // a second row: 60 + 5 + 60 = 125.
    ExpectAt(column, {0, 1165, 1000, 275});
    ExpectAt(*column.FindBelow("fixed"), {20, 1345, 200, 50});
    // The row is 1000 - 2 * 20 = 960 wide. After 200 for the fixed child and 10 for spacing, 750
    // is left for the flexible one.
    ExpectAt(*column.FindBelow("rest"), {230, 1320, 750, 100});
    ExpectAt(*column.FindBelow("third"), {20, 1185, 400, 60});
}

TEST_F(Interface, TextStepsDownThenWrapsOrIsCutOff) {
    // `smallest` and `largest` bound the font size that the layout settles on, starting from 64.
    // Where the text does not fit even so, the size ends at 36 and the rest is cut off. Colour
    // tags take up no width, and bytes that are not valid UTF-8 or a tag left open must not upset
    // the layout.
    const struct {
        const char* text;
        Vec2 box;
        bool wrap, fits;
        float smallest, largest;
    } cases[] = {
        {"Start", {300, 80}, false, true, 64, 64},
        {"<color=#ff0000ff>Start</color>", {170, 80}, false, true, 64, 64},
        {"Start the mission", {400, 80}, false, true, 38, 62},
        {"Start the mission", {200, 80}, false, false, 36, 36},
        {"Start the mission", {300, 200}, true, true, 64, 64},
        {"임무를 시작하시겠습니까?", {300, 200}, true, true, 38, 64},
        {"임무를 시작하시겠습니까?", {300, 40}, true, false, 36, 36},
        {"\xff\xfe broken <color=", {900, 80}, false, true, 64, 64},
    };
    Text& text = *Add(R"({"fontSize": 64})").Get<Text>();
    for (const auto& c : cases) {
        text.wrap = c.wrap;
        text.SetText(c.text);
        const TextLayout& layout = text.LayOut(c.box);
        EXPECT_EQ(layout.fits(), c.fits) << c.text;
        EXPECT_TRUE(layout.fontSize() >= c.smallest && layout.fontSize() <= c.largest) << c.text << layout.fontSize();
        // Holds for texts that do not fit as well: what is cut off must not stick out of the box.
        EXPECT_LE(layout.inkMax().x, c.box.x + 1) << c.text;
    }
}

TEST_F(Interface, ATermFollowsTheLanguageAndHangulHasGlyphsOfItsOwn) {
    Text& text = *Add(R"({"term": "Bonus"})").Get<Text>();
    EXPECT_TRUE(Shows("Bonus"));
    Localization::Get().SetLanguage("Korean");
    EXPECT_TRUE(Shows("보너스"));
    const auto glyphs = text.LayOut({500, 100}).glyphs();
    EXPECT_NE(glyphs[0].glyph.index, glyphs[1].glyph.index);
}

TEST_F(Interface, FillsAndMasksCutWhatIsPainted) {
    constexpr float kDisc = kPi * 100 * 100;
    // The areas follow from the sizes: a quarter of 200 x 200 is 10000. The masked child spans 0
    // to 400 from the middle while its mask spans -50 to 50, which leaves 50 x 100 = 5000.
    const std::pair<const char*, float> cases[] = {
        {R"({"size": 200, "Image": {"sprite": "kit/white", "fillAmount": 0.25}})", 10000},
        {R"({"size": 200, "Image": {"sprite": "icons/gold", "fill": "Right", "fillAmount": 0.5}})", 20000},
        {R"({"size": 200, "Image": {"sprite": "kit/disc", "fill": "Clockwise", "fillAmount": 0.7}})", kDisc * 0.7F},
        {R"({"size": 100, "Mask": {}, "children": [{"size": 400, "offset": [200, 0], "sprite": "kit/white"}]})", 5000},
        {R"({"CanvasGroup": {"alpha": 0.5}, "children": [{"size": 100, "sprite": "kit/white"}]})", 5000},
    };
    for (const auto& [node, area] : cases) {
        Object& shown = Add(node);
        EXPECT_NEAR(PaintedArea(), area, area * 0.01F) << node;
        // Hidden again, so that the next case measures only its own element.
        shown.SetActive(false);
    }
}

TEST_F(Interface, BytesThatAreNoPictureGiveNoSprite) {
    // The last one begins with a proper PNG signature, so checking the signature alone would not
    // be enough.
    for (const char* bytes : {"", "<svg/>", "\x89PNG\r\n\x1a\n cut short"}) EXPECT_FALSE(Sprite::FromBytes(bytes));
}

TEST_F(Interface, AFrameAllocatesNothingOnceItsGlyphsAreKnown) {
    for (const char* name : {"PriceButton", "RoundButton", "Switch", "Slider", "Bar", "ScrollList", "InputField"}) {
        Add(fmt::format(R"({{"use": "Ui/{}"}})", name));
    }
    Text& counter = *Add(R"({"use": "Ui/HudLabel"})").Get<Text>();
    const auto runFrames = [&] {
        // Two texts in turn make the label change in each frame; one repeated text could pass just
        // because nothing had to be laid out.
        for (const char* digits : {"1260m", "960m"}) {
            counter.SetText(digits);
            engine.RunFrames(1);
            UiSystem::Get().Paint();
        }
    };
    // The first run may allocate, for glyphs and for buffers that grow. The second shows the same
    // texts and must not.
    runFrames();
    const int64_t before = AllocationCount();
    runFrames();
    EXPECT_EQ(AllocationCount(), before);
}

}  // namespace
}  // namespace vantoria
