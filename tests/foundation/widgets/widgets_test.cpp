/*
 * Drives the shared interface widgets through a running game: alerts, toasts, blinking texts, star
 * rows and toggle tabs. A test shows a widget, advances the clock, then looks at what is visible
 * or taps a button by name, much as a player would. Alerts and toasts live in one overlay scene
 * and are reached through static managers, while the other widgets are spawned on a separate
 * canvas. Most expectations hang on elapsed time, so the order of the steps and their lengths
 * belong together.
 */
#include <gtest/gtest.h>

#include "engine/assets/localization.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/draw/ui_painter.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "foundation/widgets/toast_stack.h"
#include "foundation/widgets/ui_popup.h"
#include "foundation/widgets/ui_star.h"
#include "foundation/widgets/ui_text.h"
#include "foundation/widgets/ui_toggle.h"
#include "support/test_game.h"
#include "support/test_ui.h"

namespace vantoria {
namespace {

// Members are built in the order written: the game has to exist before anything is spawned in it,
// and overlays before the two references that are looked up inside it.
class SharedWidgets : public testing::Test {
protected:
    void ShowAlert(UiPopup::Data data) { UiPopupManager::ins->ShowPopup(UiPopupManager::Type::Alert, std::move(data)); }

    TestGame game;
    Object& overlays = game.Spawn(R"({"use": "Ui/Overlays"})");
    Object& canvas = game.Spawn(R"({"Canvas": {}})");
    UiPopupAlert& alert = *overlays.GetInChildren<UiPopupAlert>();
    UiVNTSequential& toasts = *overlays.GetInChildren<UiVNTSequential>();
};

TEST_F(SharedWidgets, AnAlertMakesRoomForItsTitleOrItsPrice) {
    const Sprite gold = Sprite::Named("icons/gold");
    // The description has a height of 360 on its own and 240 once a title or a price needs room.
    // An empty priceX means that no price may be seen: in the third case the title wins over a
    // price that was given. With an icon the price sits at 65 to make room for it, without one at
    // 0.
    const struct {
        UiPopup::Data data;
        float descHeight;
        std::optional<float> priceX;
    } cases[] = {
        {{.desc = "Alone"}, 360},
        {{.desc = "Priced", .price = "500", .priceIcon = gold}, 240, 65},
        {{.title = "Title", .desc = "Titled", .price = "500", .priceIcon = gold}, 240},
        {{.desc = "No icon", .price = "500"}, 240, 0},
    };
    for (const auto& c : cases) {
        ShowAlert(c.data);
        game.RunSeconds(0.3F);
        EXPECT_EQ(RectTransform::Of(alert.txt_desc->object()).rect().height, c.descHeight) << c.data.desc;
        EXPECT_EQ(Shows("500"), c.priceX.has_value()) << c.data.desc;
        const float priceX = RectTransform::Of(alert.txt_price->object()).localPosition().x;
        // Without an expected place the value is compared with itself, so the check passes
        // whatever it is.
        EXPECT_NEAR(priceX, c.priceX.value_or(priceX), 0.01F) << c.data.desc;
        // These cases set no cancel action, so there is no button for it and the alert is
        // confirmed by its translated Ok.
        EXPECT_FALSE(Tap(game, "btn_no"));
        EXPECT_TRUE(Tap(game, Translate("Ok")));
        EXPECT_FALSE(alert.rt->isActive());
    }
}

TEST_F(SharedWidgets, YesMayLeaveAnAlertOpenButNoAlwaysClosesIt) {
    std::string heard;
    // With useHide off the yes button runs its action and leaves the alert up, which is why the no
    // button can still be tapped after it.
    ShowAlert({.actOnOk = [&] { heard += "yes "; }, .actOnCancle = [&] { heard += "no"; }, .useHide = false});
    EXPECT_TRUE(Tap(game, "btn_yes"));
    EXPECT_TRUE(Tap(game, "btn_no"));
    EXPECT_EQ(heard, "yes no");
    EXPECT_FALSE(alert.rt->isActive());
}

TEST_F(SharedWidgets, AYesThatShowsTheAlertAgainKeepsWhatItCaptured) {
    auto token = std::make_shared<int>();
    const std::weak_ptr<int> watched = token;
    bool survived = false;
    // The lambda owns the last strong reference to the token. Showing the alert again replaces the
    // stored action while that very action is running; if its closure were destroyed at that
    // moment, watched would have expired by the next line and the captures would dangle.
    ShowAlert({.actOnOk = [this, token = std::move(token), &watched, &survived] {
        ShowAlert({.desc = "Not enough gold"});
        survived = !watched.expired();
    }});
    EXPECT_TRUE(Tap(game, "btn_yes"));
    game.RunSeconds(0.3F);
    EXPECT_TRUE(survived);
    EXPECT_TRUE(Shows("Not enough gold"));
}

TEST_F(SharedWidgets, AClosedAlertFadesFromSightButTakesNoMoreTaps) {
    int confirmations = 0;
    ShowAlert({.desc = "Sure?", .actOnOk = [&] { ++confirmations; }});
    game.RunSeconds(0.3F);
    ASSERT_TRUE(Tap(game, "btn_yes"));
    // Closing switches the alert off at once, but its picture is still painted while it fades.
    // Input has to follow the switch and not the picture, or a second tap would confirm twice.
    // After another 0.13 seconds nothing is drawn.
    EXPECT_FALSE(alert.rt->activeSelf());
    EXPECT_FALSE(UiSystem::Get().Paint().indices().empty());
    EXPECT_FALSE(UiSystem::Get().IsOverInterface({640, 360}));
    EXPECT_FALSE(Tap(game, "btn_yes"));

    game.RunSeconds(0.13F);
    EXPECT_TRUE(UiSystem::Get().Paint().indices().empty());
    EXPECT_EQ(confirmations, 1);
}

TEST_F(SharedWidgets, AlertsAndToastsRunOutInAPause) {
    Time::SetTimeScale(0);
    ShowAlert({.desc = "Soon gone", .duration = 2});
    for (const char* text : {"one", "two", "three"}) {
        UISequentialManager::ins->Show(UISequentialManager::Type::Toast, text);
    }
    // 1.9 seconds is just short of the alert's 2, and 0.6 more is past it. Both run at time scale
    // 0, so they must count unscaled time.
    game.RunSeconds(1.9F);
    EXPECT_TRUE(Shows("Soon gone") && Shows("one") && Shows("three"));
    for (int place = 0; place < 3; ++place) {
        RectTransform& row = RectTransform::Of(toasts.childs.at(place)->object());
        // Rows are stacked by their own height: the first lies at 0, the second one height up and
        // the third two.
        EXPECT_FLOAT_EQ(row.anchoredPosition.y, row.rect().height * place);
    }
    game.RunSeconds(0.6F);
    EXPECT_FALSE(alert.rt->isActive());
    EXPECT_TRUE(toasts.childs.empty());
}

TEST_F(SharedWidgets, AToastOnAReusedRowGetsItsWholeTime) {
    // The old toast uses up 1.5 seconds of its row before Clear. If the new one took over that
    // timer it would be at 3 seconds when checked and already gone.
    toasts.Add(std::string("old"));
    game.RunSeconds(1.5F);
    toasts.Clear();
    toasts.Add(std::string("new"));
    game.RunSeconds(1.5F);
    EXPECT_TRUE(Shows("new"));
}

TEST_F(SharedWidgets, TextsBlinkAndThenSwitchOff) {
    UiText& widget = *game.Spawn(R"({"UiText": {}, "Text": {}})", &canvas).Get<UiText>();
    // Records one character per step: x when the object is switched off, # when the text is drawn,
    // and a dot when a blink hides it.
    const auto sample = [&](int count, float apart) {
        std::string seen;
        for (int i = 0; i < count; ++i) {
            game.RunSeconds(apart);
            seen += !widget.object().activeSelf() ? "x" : widget.txt().enabled() ? "#" : ".";
        }
        return seen;
    };
    widget.ShowBlink("Steps", kWhite, 1.25F);
    // The samples fall at 0.28, 0.56, 0.84, 1.12 and 1.40 seconds; just the last lies beyond the
    // length of 1.25.
    EXPECT_EQ(sample(5, 0.28F), "#..#x");

    Time::SetTimeScale(0);
    // Shown for 0.5 seconds and hidden for 0.25, in turns, for 2 seconds in all. The sample at 0.6
    // falls into the first gap and the one at 2.1 comes after the end. The pause doesn't hold it
    // up.
    widget.Show("Timed", kWhite, 2, 0.5F, 0.25F);
    EXPECT_EQ(sample(7, 0.3F), "#.##.#x");

    widget.UpdateUi("Fast");
    widget.Blink(1);
    // A second call during a blink must not stretch it: the text is gone at 1.4 seconds, not after
    // 100.
    widget.Blink(100);
    EXPECT_EQ(sample(2, 0.7F), "#x");
    EXPECT_FALSE(widget.isOnBlink());
}

TEST_F(SharedWidgets, StarsLandOneAfterAnother) {
    UiStar& row = *game.Spawn(R"({"use": "Ui/Stars"})", &canvas).Get<UiStar>();
    row.Set(3, 0.2F);
    // Starting 0.1 late puts each sample midway between two landings, at 0.1, 0.3, 0.5 and so on,
    // so small timing errors don't change the count.
    game.RunSeconds(0.1F);
    for (const int expected : {0, 1, 2, 3, 3}) {
        EXPECT_EQ(std::ranges::count_if(row.stars, [](const auto& star) { return star->activeSelf(); }), expected);
        game.RunSeconds(0.2F);
    }
}

// Writes each callback down in order, so a test can compare the whole sequence as one string. An
// off call with all set is written as "none".
struct TabListener : Component, IUiToggleGroup {
    void OnToggleOn(int idx) override { heard += fmt::format("on{} ", idx); }
    void OnToggleOff(int idx, bool all) override { heard += fmt::format("{}{} ", all ? "none" : "off", idx); }

    std::string heard;
};

TEST_F(SharedWidgets, TabsTellTheirListenerAboutEveryToggle) {
    Object& tabs = game.Spawn(R"({"use": "Ui/Tabs", "UiToggleGroup": {"listner": ".", "tgls": ["a", "b"]},
        "children": [{"name": "a", "use": "Ui/Tab"}, {"name": "b", "use": "Ui/Tab"}]})",
                              &canvas);
    TabListener& listener = tabs.Add<TabListener>();
    const auto tap = [&](const char* name) {
        Tap(game, name);
        // Hands over the log and empties it, so each tap is judged by its own callbacks.
        return std::exchange(listener.heard, "");
    };
    EXPECT_EQ(tap("b"), "off0 on1 ");
    EXPECT_TRUE(tabs.Find("b/chosen")->isActive());
    EXPECT_EQ(tap("b"), "");
    tabs.Get<UiToggleGroup>()->isTglOffOnClickSameTgl = true;
    // With the option on, tapping the chosen tab clears the choice. Tab 0 is reported off although
    // it was off already, and tab 1 comes with the flag that none is left.
    EXPECT_EQ(tap("b"), "off0 none1 ");
    EXPECT_FALSE(tabs.Find("b/chosen")->isActive());
}

}  // namespace
}  // namespace vantoria
