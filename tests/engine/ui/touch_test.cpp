/*
 * Drives the interface with reported touches, keys, text and mouse wheel and checks which widgets
 * react, in what order. Input is handed to Input and takes effect when the engine runs frames, so
 * the helpers report and then run. Button events gather in one string, which a test takes and
 * empties when it compares. Positions are in pixels, while sizes in the nodes are in canvas units,
 * two to a pixel here.
 */
#include <gtest/gtest.h>

#include "engine/device/input.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/inspection.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_system.h"
#include "support/test_engine.h"
#include "support/test_ui.h"

namespace vantoria {
namespace {

// The middle of the window, where an element without anchor or offset is centred.
constexpr Vec2 kMiddle{640, 360};

class Touching : public testing::Test {
protected:
    Object& Add(std::string_view node) { return engine.Spawn(node, &canvas); }

    // Notes "+" for a press, "-" for a release and "!" for a click, each after the button's name.
    Object& Watch(Object& object) {
        // The object needs a Button, since the pointer is used unchecked. The handlers refer to
        // the object and to this fixture.
        Button& button = *object.Get<Button>();
        button.pressed.Subscribe(button, [this, &object](bool down) { heard += object.name + (down ? "+" : "-"); });
        button.clicked.Subscribe(button, [this, &object] { heard += object.name + "!"; });
        return object;
    }
    // Empties the record, so that each comparison covers only what happened since the last one.
    std::string TakeHeard() { return std::exchange(heard, ""); }

    void Finger(int id, TouchPhase phase, Vec2 point) {
        Input::Get().ReportTouch(id, phase, point);
        // Each report gets a frame of its own; phases reported together would not show how the
        // widgets react in between.
        engine.RunFrames(1);
    }
    void Stroke(const char* key) {
        Input::Get().ReportKey(key, true);
        Input::Get().ReportKey(key, false);
        // Press and release are reported with no frame between them, so a key that is down for
        // less than a frame still has to count.
        engine.RunFrames(2);
    }

    TestEngine engine;
    Object& canvas = engine.Spawn(R"({"Canvas": {}})");
    std::string heard;
};

TEST_F(Touching, TwoFingersHoldTwoButtonsAndOnlyOneThatStaysClicks) {
    Watch(Add(R"({"name": "a", "anchor": "bottom-left", "size": 200, "Button": {}})"));
    Watch(Add(R"({"name": "b", "size": 200, "Button": {}})"));
    Finger(1, TouchPhase::Began, {50, 50});
    Finger(2, TouchPhase::Began, kMiddle);
    // The button covers 0 to 100 pixels each way, so this finger lifts outside it: a release but
    // no click. The second finger lifts where it came down and does click.
    Finger(1, TouchPhase::Ended, {300, 50});
    Finger(2, TouchPhase::Ended, kMiddle);
    EXPECT_EQ(TakeHeard(), "a+b+a-b-b!");
}

TEST_F(Touching, AHeldButtonLetsGoWhenItIsHidden) {
    Watch(Add(R"({"name": "fire", "size": 200, "Button": {}})"));
    Finger(0, TouchPhase::Began, kMiddle);
    // The finger never lifts. Hiding the canvas alone has to bring the release, and it must not
    // count as a click.
    canvas.SetActive(false);
    engine.RunFrames(1);
    EXPECT_EQ(TakeHeard(), "fire+fire-");
}

TEST_F(Touching, FingerAndKeyReachOnlyAButtonThatIsEnabledAndUncovered) {
    Button& button = *Watch(Add(R"({"name": "go", "size": 200, "Button": {"key": "Return"}})")).Get<Button>();
    const auto tryBoth = [&] {
        TapAt(engine, kMiddle);
        Stroke("Return");
        return TakeHeard();
    };
    // One round comes from the tap and one from the key, which goes through press, release and
    // click just as a finger does.
    EXPECT_EQ(tryBoth(), "go+go-go!go+go-go!");

    // A canvas sorted above the first one. Its scrim has to stop the key as well as the finger.
    Object& cover = engine.Spawn(R"({"Canvas": {"sortOrder": 1}, "children": [{"use": "Ui/Scrim"}]})");
    EXPECT_EQ(tryBoth(), "");
    EXPECT_FALSE(Tap(engine, "go"));

    cover.SetActive(false);
    button.interactable = false;
    EXPECT_EQ(tryBoth(), "");
    // A disabled button still counts as interface under the finger, whereas bare canvas does not.
    EXPECT_TRUE(UiSystem::Get().IsOverInterface(kMiddle));
    EXPECT_FALSE(UiSystem::Get().IsOverInterface({10, 10}));
}

TEST_F(Touching, ASmallButtonTakesNearMissesButNotItsNeighboursHits) {
    Watch(Add(R"({"name": "wide", "size": [200, 40], "offset": [130, 0], "Button": {}})"));
    Watch(Add(R"({"name": "small", "size": 40, "Button": {}})"));
    // The small button is 20 pixels wide, from 630 to 650. This tap at 612 misses it by 18 and
    // still counts. The next one, at 668, misses it by as much but lies inside the wide button,
    // which covers 655 to 755, and so belongs to that one.
    TapAt(engine, kMiddle - Vec2{28, 0});
    TapAt(engine, kMiddle + Vec2{28, 0});
    EXPECT_EQ(TakeHeard(), "small+small-small!wide+wide-wide!");
}

TEST_F(Touching, AnythingThatTakesTheTouchesBesideASmallButtonIsFoundToCrampIt) {
    Add(R"({"name": "small", "size": 40, "Button": {}})");
    EXPECT_EQ(CrampedButtons(), std::vector<std::string>{});
    Add(R"({"name": "box", "size": [100, 100], "offset": [0, 100], "Image": {"raycastTarget": true}})");
    // The box covers 385 to 435 pixels in height and the small button ends at 370. The point
    // reported, 32 pixels above the middle, is within reach of the button but lies in the box.
    EXPECT_EQ(CrampedButtons(), std::vector<std::string>{"small at 640,392 gives way to box"});
}

// BUY gives way to UPGRADE in the same place when it is clicked.
TEST_F(Touching, ADoubleTapClicksOnlyWhatTheFirstTapCameDownOn) {
    Object& buy = Watch(Add(R"({"name": "buy", "size": [300, 120], "Button": {}})"));
    Object& upgrade = Watch(Add(R"({"name": "upgrade", "active": false, "size": [300, 120], "Button": {}})"));
    // Swaps the buttons during the click, so the second tap comes down on something that was not
    // there for the first.
    buy.Get<Button>()->clicked.Subscribe(buy, [&] {
        buy.SetActive(false);
        upgrade.SetActive(true);
    });
    const auto doubleTap = [&](Vec2 second) {
        TapAt(engine, kMiddle);
        engine.RunSeconds(0.1F);
        TapAt(engine, second);
    };
    doubleTap(kMiddle + Vec2{20, 10});
    // The second tap lies well inside the upgrade button, yet does not even press it.
    EXPECT_EQ(TakeHeard(), "buy+buy-buy!");

    // Lets the time in which a tap counts as a second one run out, so that the next pair starts
    // afresh.
    engine.RunSeconds(0.5F);
    doubleTap(kMiddle);
    EXPECT_EQ(TakeHeard(), "upgrade+upgrade-upgrade!upgrade+upgrade-") << "held again, but not clicked";

    engine.RunSeconds(0.5F);
    TapAt(engine, kMiddle);
    // With 0.1 seconds between them the second tap does not click; with 0.45 it does.
    engine.RunSeconds(0.45F);
    TapAt(engine, kMiddle);
    EXPECT_EQ(TakeHeard(), "upgrade+upgrade-upgrade!upgrade+upgrade-upgrade!") << "two taps, each meant";
}

// A switch would flip back, also at a second tap on its edge; a battle control is tapped fast on purpose.
TEST_F(Touching, ASecondTapSoonAfterHoldsTheSameButtonWithoutAClickUnlessItCountsEveryTap) {
    // The small button is tapped 28 pixels from its centre, 18 beyond its edge, so near misses
    // have to obey the same rule as hits.
    const struct {
        const char* button;
        Vec2 at;
        const char* heard;
    } cases[] = {
        {R"({"name": "switch", "size": 200, "Button": {}})", {0, 0}, "switch+switch-switch!switch+switch-"},
        {R"({"name": "small", "size": 40, "Button": {}})", {28, 0}, "small+small-small!small+small-"},
        {R"({"name": "flap", "size": 200, "Button": {"countsEveryTap": true}})",
         {0, 0},
         "flap+flap-flap!flap+flap-flap!"},
    };
    for (const auto& c : cases) {
        Object& button = Watch(Add(c.button));
        TapAt(engine, kMiddle + c.at);
        engine.RunSeconds(0.1F);
        TapAt(engine, kMiddle + c.at);
        EXPECT_EQ(TakeHeard(), c.heard);
        // The next button takes the same place, and the pause keeps its first tap from passing for
        // a second one.
        button.SetActive(false);
        engine.RunSeconds(0.5F);
    }
}

TEST_F(Touching, TwoFingersOnOneButtonClickItOnce) {
    Watch(Add(R"({"name": "buy", "size": 200, "Button": {}})"));
    Finger(1, TouchPhase::Began, kMiddle);
    Finger(2, TouchPhase::Began, kMiddle + Vec2{30, 0});
    Finger(1, TouchPhase::Ended, kMiddle);
    Finger(2, TouchPhase::Ended, kMiddle + Vec2{30, 0});
    // The second finger adds no press, release or click of its own.
    EXPECT_EQ(TakeHeard(), "buy+buy-buy!");
}

TEST_F(Touching, ADragThatStartsOnARowScrollsCoastsAndStopsAtTheEnd) {
    Object& list = Add(R"({"use": "Ui/ScrollList", "size": [600, 600]})");
    for (int i = 0; i < 8; ++i) {
        Watch(engine.Spawn(fmt::format(R"({{"name": "r{}", "size": [0, 140], "Button": {{}}}})", i),
                           list.Find("view/content")));
    }
    ScrollView& view = *list.Get<ScrollView>();
    // Eight rows of 140 with gaps of 16 are 1232 high against a view of 600, so the last row
    // starts out of sight and cannot be tapped.
    EXPECT_FALSE(Tap(engine, "r7"));

    // The view's top edge is at 510 pixels, so this point lies 260 pixels or 520 units below it,
    // inside row 3, which spans 468 to 608.
    Finger(0, TouchPhase::Began, {640, 250});
    for (int step = 1; step <= 4; ++step) Finger(0, TouchPhase::Moved, {640, 250 + step * 30});
    Finger(0, TouchPhase::Ended, {640, 370});
    // The row is pressed first and let go once the drag takes over, so scrolling does not click
    // it.
    EXPECT_EQ(TakeHeard(), "r3+r3-");
    // 0 is the top of the list and 1 its end. The finger moved 120 pixels, or 240 of the 632 units
    // there are to scroll, so the end is still some way off.
    EXPECT_LT(view.normalizedPosition(), 0.6F);

    engine.RunSeconds(3);
    // Coasting carries the list to its end and stops it exactly there: 1120 + 112 - 600 = 632.
    EXPECT_FLOAT_EQ(view.content->anchoredPosition.y, 8 * 140 + 7 * 16 - 600);
    EXPECT_TRUE(Tap(engine, "r7"));

    Input::Get().ReportMouse(kMiddle, 100);
    engine.RunFrames(1);
    EXPECT_EQ(view.normalizedPosition(), 0);
    view.Reveal(RectTransform::Of(*list.FindBelow("r4")));
    // From the top, the list moves only as far as needed to bring the lower edge of row 4, at 764,
    // to the bottom of the view: 764 - 600 = 164.
    EXPECT_NEAR(view.content->anchoredPosition.y, 5 * 140 + 4 * 16 - 600, 0.1F);
}

TEST_F(Touching, ASliderFollowsTheFingerBeyondItsEnds) {
    Slider& slider = *Add(R"({"use": "Ui/Slider", "minValue": 2, "maxValue": 4, "value": 2})").Get<Slider>();
    Finger(0, TouchPhase::Began, kMiddle);
    // A touch sets the value at once: the middle of 2 to 4 is 3.
    EXPECT_FLOAT_EQ(slider.value(), 3);
    // Far above the slider and near the right edge of the window. The finger keeps its hold there,
    // and the value stops at the maximum.
    Finger(0, TouchPhase::Moved, {1270, 100});
    EXPECT_FLOAT_EQ(slider.value(), 4);
}

TEST_F(Touching, ADropdownOpensOverEverythingAndReportsOnlyAChange) {
    Dropdown& dropdown = *Add(R"({"name": "drop", "use": "Ui/Dropdown"})").Get<Dropdown>();
    Watch(Add(R"({"name": "under", "size": [400, 100], "offset": [0, -260], "Button": {}})"));
    dropdown.SetOptions({"High", "Medium", "Low"});
    dropdown.changed.Subscribe(dropdown, [&](int value) { heard += std::to_string(value); });
    // Picks option 1, picks it again, then opens the list and closes it without a choice. Only the
    // first changes the value, and a tap that went through to "under" would be heard too.
    for (const char* what : {"drop", "Medium", "drop", "Medium", "drop", "outside"}) EXPECT_TRUE(Tap(engine, what));
    EXPECT_EQ(TakeHeard(), "1");
    EXPECT_TRUE(Shows("Medium"));
    EXPECT_FALSE(Shows("Low"));
}

TEST_F(Touching, AnInputFieldTakesComposedHangulByTheCharacter) {
    InputField& field = *Add(R"({"name": "nick", "use": "Ui/InputField", "characterLimit": 3})").Get<InputField>();
    field.editEnded.Subscribe(field, [&](const std::string& text) { heard = text; });
    // Without focus the steps below would mean nothing, so the test ends here if the tap fails.
    ASSERT_TRUE(Tap(engine, "nick"));
    // Four characters against a limit of three: the last one is dropped, and Backspace then takes
    // away one whole syllable, not one byte.
    Input::Get().ReportText("하늘매둘");
    engine.RunFrames(1);
    Stroke("Backspace");
    Input::Get().ReportComposition("새");
    engine.RunFrames(1);
    // The syllable being composed is shown but is not part of the text until it is committed, here
    // by the tap elsewhere that ends the editing.
    EXPECT_EQ(field.text(), "하늘");
    EXPECT_TRUE(Shows("하늘새"));

    TapAt(engine, {10, 10});
    EXPECT_EQ(TakeHeard(), "하늘새");
    EXPECT_FALSE(Input::Get().wantsText);
}

}  // namespace
}  // namespace vantoria
