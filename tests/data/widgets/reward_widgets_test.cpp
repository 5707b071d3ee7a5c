/*
 * Drives the reward popup and the reward icons through a spawned canvas and checks the texts and
 * sprites that a player would see. The popup tests call Show, advance game time and tap, because
 * what is visible and whether a tap closes it both depend on elapsed time. The icon tests
 * initialise the same widget repeatedly to catch anything left over from earlier contents.
 */
#include <gtest/gtest.h>

#include "data/widgets/reward_icon_ui.h"
#include "data/widgets/ui_show_reward.h"
#include "engine/assets/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/test_game.h"
#include "support/test_ui.h"

namespace vantoria {
namespace {

using Q = Rewardable::Q;

class RewardWidgets : public testing::Test {
protected:
    // Spawns the template under the canvas and returns the component on its root; the template
    // must carry a Widget there, since the result is dereferenced unchecked. Doubled braces are
    // fmt's escape for the literal JSON ones.
    template <class Widget>
    Widget& Add(std::string_view path) {
        return *game.Spawn(fmt::format(R"({{"use": "{}"}})", path), &canvas).Get<Widget>();
    }

    // Must be declared before canvas, whose initialiser spawns through it.
    TestGame game;
    Object& canvas = game.Spawn(R"({"Canvas": {}, "children": [{"use": "Ui/Overlays"}]})");
};

TEST_F(RewardWidgets, ItemsAreRevealedInTurnAndASecondListWaitsUntilTheFirstIsClosed) {
    UIShowReward::ins->Show({Q("gold", 100), Q("ruby", 7), Q("xp", 30)});
    UIShowReward::ins->Show(Q("gold", 55));
    // Waiting for the first item, instead of a fixed time, gives the following delays a known
    // starting point.
    ASSERT_TRUE(game.RunUntil([] { return Shows("100"); }, 1));
    EXPECT_FALSE(Shows("7"));
    game.RunSeconds(0.5F);
    EXPECT_TRUE(Shows("7") && Shows("30"));
    EXPECT_FALSE(Shows(Translate("TouchScreenMsg")));

    game.RunSeconds(0.3F);
    EXPECT_TRUE(Shows(Translate("TouchScreenMsg")));
    // The tap does reach the screen, yet the rewards must stay until the prompt has been up a
    // little longer.
    EXPECT_TRUE(Tap(game, "UIShowReward.Hide"));
    EXPECT_TRUE(Shows("100")) << "it is too early to close";
    EXPECT_EQ(TextsThatDoNotFit(), std::vector<std::string>{});

    game.RunSeconds(0.4F);
    Tap(game, "UIShowReward.Hide");
    // Long enough for the waiting list to appear and become closable. With nothing queued after
    // it, the next tap hides the whole popup.
    game.RunSeconds(1.2F);
    EXPECT_TRUE(Shows("55"));
    EXPECT_FALSE(Shows("100") || Shows("7"));
    Tap(game, "UIShowReward.Hide");
    EXPECT_FALSE(UIShowReward::ins->root->isActive());
}

// With a time scale of 0, scaled time stands still, so the reveal and the closing delay must both
// run on unscaled time.
TEST_F(RewardWidgets, ARevealCanBeReadAndClosedWhileTheClockIsStopped) {
    Time::SetTimeScale(0);
    UIShowReward::ins->Show({Q("gold", 100), Q("ruby", 7)});
    game.RunSeconds(2);
    EXPECT_TRUE(Shows("7"));
    Tap(game, "UIShowReward.Hide");
    EXPECT_FALSE(UIShowReward::ins->root->isActive());
}

TEST_F(RewardWidgets, APlaneHasNoCountAndAnUnknownRewardChangesNothing) {
    game.AddAsset("templates/Rewardables/Vehicles/glider_a.json", R"({"Rewardable": {"icon": "icons/plane1"}})");
    RewardIconUi& icon = Add<RewardIconUi>("Ui/RewardIcon");
    icon.Init(Q("gold", 1200));
    // An unknown id must leave the icon as it was, so the text is still the 1,200 of the gold
    // before it.
    icon.Init(Q("nothing", 3));
    EXPECT_EQ(icon.txt_quantity->text(), "1,200");
    icon.UpdateUI(1234567);
    EXPECT_EQ(icon.txt_quantity->text(), "1,234,567");
    // The count disappears even though the quantity is 1, and the sprite comes from the template
    // added above.
    icon.Init(Q("glider_a", 1));
    EXPECT_EQ(icon.txt_quantity->text(), "");
    EXPECT_EQ(icon.img_icon->sprite.name(), "icons/plane1");
}

TEST_F(RewardWidgets, AnIconRowReusesItsIconsInTheNewOrder) {
    RewardIconsUi& row = Add<RewardIconsUi>("Ui/RewardIcons");
    row.Init({Q("gold", 1), Q("ruby", 2), Q("xp", 3)});
    row.Init({Q("ruby", 4), Q("gold", 5)});
    std::string shown;
    // Joins the texts in child order, so this checks order and leftovers together: a stale third
    // icon would give "453".
    for (const Text* text : row.object().GetAllInChildren<Text>()) shown += text->text();
    EXPECT_EQ(shown, "45");
}

}  // namespace
}  // namespace vantoria
