/*
 * Plays a battle through text commands such as "wait 0.5" and checks the marks, the lock, the
 * notices, the counters and the touch controls of the display. The fixture restarts stage 4 for
 * each test, clears away the other planes and leaves the player's own. Targets are spawned as
 * children of that plane, so a local offset decides where they appear: z is ahead, x to the right.
 * Waits move the battle on between a change and its check, so their lengths are part of what is
 * tested. Layout tests compare the screen rectangles of visible texts, in which y grows upwards.
 */
#include <gtest/gtest.h>

#include "battle/controls/ui_virtual_controller.h"
#include "battle/hud/ui_hud.h"
#include "battle/hud/ui_sequential.h"
#include "combat/actors/damage.h"
#include "combat/battle_link.h"
#include "combat/flight/flight.h"
#include "drive/buttons.h"
#include "engine/assets/templates.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/placement.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/pool_manager.h"
#include "support/playthrough.h"

namespace vantoria {
namespace {

// A battle in which the player is alone with the targets that a test puts up.
class HudTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each begins in a fresh battle with the
    // default options. A test that needs another controller or device calls Begin again.
    HudTest() { Begin(""); }

    // Can be called more than once in a test. It waits for the weapon button, since the accessors
    // below need a display and a local plane to exist.
    void Begin(std::string_view options) {
        play.Restart(fmt::format("--stage 4 {}", options));
        play.Do("until button btn_weapon0 20; wait 0.5");
        // Goes off before the planes are cleared away, so that no spawner under it fills the sky
        // again.
        Stage::ins->areasRoot->SetActive(false);
        for (Flight* other : World::Get().FindAll<Flight>()) {
            if (!other->isLocal) other->object().Destroy();
        }
        // What went without a death would stay tracked.
        UiHud::ins->trackingMark = nullptr;
        play.Do("wait 0.1");
    }

    // It flies along with the player, so it keeps its bearing.
    Destroyable& PutUp(std::string_view side, Vec3 offset, std::string_view kind = "Flight") {
        // The side is given only by the letter in the middle of the name: "R" makes "Dummy_R_1".
        // The doubled braces are fmt's escapes for single ones in the JSON.
        const Json node = Json::Parse(fmt::format(
            R"({{"name": "Dummy_{}_1", "Destroyable": {{"markType": "{}", "fullName": {{"en": "Dummy", "ko": "-"}},
                 "statSs": [{{"t": "Hp", "i": 100}}]}}}})",
            side, kind));
        // The offset is local to the plane because the target is its child, so {0, 0, 300} stays
        // 300 units ahead however the player turns.
        Object& target = Templates::Get().Spawn(node, &plane().object());
        target.SetLocalPosition(offset);
        // Gives the display time to make a mark, since callers use FindMark right after this
        // returns.
        play.Do("wait 0.05");
        return *target.Get<Destroyable>();
    }

    // With VANTORIA_SHOTS set to a folder, a test leaves pictures of the display there.
    void TakeShot(std::string_view name) {
        if (const char* folder = std::getenv("VANTORIA_SHOTS")) play.Do(fmt::format("shot {}/{}.png", folder, name));
    }

    // These look the objects up at each call instead of keeping them, so they also hold after a
    // second Begin in the same test.
    static UiHud& hud() { return *UiHud::ins; }
    static Flight& plane() { return *hud().localV; }
    static Vec2 move() { return UiVirtualController::ins->move; }

    // Members are built before the constructor's body runs, so Begin can already use this.
    Playthrough play;
};

TEST_F(HudTest, ASearchFindsTheNearestEnemyOfItsSideAndNeverItself) {
    Destroyable& ally = PutUp("A", {0, 0, 100});
    Destroyable& enemy = PutUp("R", {0, 0, 200});
    Destroyable& hostile = PutUp("H", {0, 0, 600});
    Destroyable& otherHostile = PutUp("H", {0, 0, 650});
    const auto find = [](Actor& from, float range, MarkType kind = MarkType::None) {
        return hud().GetClosetEnemy(from.object(), range, kind);
    };
    // The ally at 100 is nearer but on the player's side, so the enemy at 200 is the answer.
    EXPECT_EQ(find(plane(), 1000), &enemy);
    // Seen from the enemy at 200, the ally is 100 away and the player 200.
    EXPECT_EQ(find(enemy, 1000), &ally);
    // Side H is hostile even to its own: the other one is 50 away. The searcher is 0 away from
    // itself, so it would win if it were not left out.
    EXPECT_EQ(find(hostile, 1000), &otherHostile);
    // One unit short of the nearest enemy, which stands at 200.
    EXPECT_EQ(find(plane(), 199), nullptr);
    // The dummies are of the kind Flight, so a search for ships passes over all of them.
    EXPECT_EQ(find(plane(), 1000, MarkType::Ship), nullptr);
}

TEST_F(HudTest, AKindWithoutAnIconGetsNoMarkAndIsNeverFoundByASearch) {
    // It stands well within the range of 1000 and on the enemy side, so only its kind can keep it
    // out of the searches.
    Destroyable& unmarked = PutUp("R", {0, 0, 200}, "MyLeader");
    EXPECT_EQ(hud().FindMark(unmarked), nullptr);
    EXPECT_EQ(hud().GetClosetEnemy(plane().object(), 1000, MarkType::None), nullptr);
    EXPECT_EQ(BattleLink::Get().FindMarkedActor(unmarked.viewId), nullptr);
}

TEST_F(HudTest, TheTargetAheadIsLockedAndItsMarkStaysOnItInATurn) {
    Destroyable& ahead = PutUp("R", {0, 0, 300});
    Destroyable& behind = PutUp("R", {50, 0, -300});
    // Long enough for a lock on a target dead ahead to close fully, which is a ratio of 1 or more.
    play.Do("wait 1.2");
    EXPECT_EQ(plane().enemy.get(), &ahead);
    EXPECT_GE(hud().lockOnRatio, 1);
    const Mark& pointer = *hud().FindMark(behind);
    EXPECT_FALSE(pointer.isLOS);
    // A mark out of sight becomes a pointer, held 650 from the centre whatever the target's
    // distance.
    EXPECT_NEAR(length(pointer.markRt->anchoredPosition), 650, 0.1F);
    // A point behind the camera projects mirrored, so without a correction the enemy at x = 50
    // would be pointed to on the left.
    EXPECT_GT(pointer.markRt->anchoredPosition.x, 0) << "it points to the side that the enemy is on";

    play.Do("stick 0.5 0");
    // About half a second of turning, checked frame by frame, because a mark that lags by one
    // frame would look right again once the turn is over.
    for (int frame = 0; frame < 30; ++frame) {
        play.Do("wait 0.017");
        // Compares with the pose that is drawn, since that is what the mark has to cover on the
        // screen.
        const Vec2 drawnAt = Camera::Main()->WorldToScreen(ahead.object().drawnPose().position);
        ASSERT_LT(distance(hud().FindMark(ahead)->markRt->screenPosition(), drawnAt), 0.5F);
    }
}

TEST_F(HudTest, AnotherEnemyTakesOverOnlyAfterASecondInFrontAndTheLockStartsAgain) {
    // Off to the side but still in the circle, so it is tracked first and leaves the middle free
    // for the second.
    Destroyable& first = PutUp("R", {60, 0, 300});
    play.Do("wait 0.3");
    Destroyable& second = PutUp("R", {0, 0, 300});
    // With the 0.05 s in PutUp the second enemy has been in front for 0.95 s, just under the
    // second it needs. The next wait brings it to 1.35 s, which leaves the new lock only about
    // 0.35 s to close.
    play.Do("wait 0.9");
    EXPECT_EQ(plane().enemy.get(), &first);
    play.Do("wait 0.4");
    EXPECT_EQ(plane().enemy.get(), &second);
    EXPECT_LT(hud().lockOnRatio, 1);
}

TEST_F(HudTest, AMarkWhoseObjectIsGoneGivesBackItsWidgetAndLeavesEveryList) {
    Destroyable& enemy = PutUp("R", {0, 0, 300});
    play.Do("wait 0.3");
    // Kept as a Ref, which reads as empty once the mark is gone; the last check relies on that.
    const Ref<Mark> mark = hud().FindMark(enemy);
    ASSERT_EQ(hud().trackingMark, mark);
    // Taken while the mark still has its widget, so that the widget can be followed after the mark
    // has let go of it.
    const Ref<Object> widget = mark->markRt->object();
    enemy.object().Destroy();
    play.Do("wait 0.05");

    EXPECT_FALSE(hud().FindMark(enemy) || hud().GetFrontEnemyMark() || widget->activeSelf());
    // The widget is switched off and handed to the pool instead of being destroyed, so a later
    // mark can use it again.
    EXPECT_TRUE(widget->IsWithin(PoolManager::ins->object()));
    // Still tracked, but out of the circle, until another takes over.
    EXPECT_TRUE(hud().trackingMark && !hud().trackingMark->isLOS);
    EXPECT_EQ(hud().lockOnRatio, 0);
    Destroyable& next = PutUp("R", {0, 0, 300});
    play.Do("wait 1.2");
    EXPECT_EQ(plane().enemy.get(), &next);
    // The display kept the old mark as the tracked one until now. With another target tracked,
    // nothing holds it any longer.
    EXPECT_FALSE(mark);
}

TEST_F(HudTest, ATargetWhoseMarkIsRemovedStaysTrackedUntilItsObjectIsGone) {
    Destroyable& enemy = PutUp("R", {0, 0, 300});
    play.Do("wait 1.2");
    ASSERT_GE(hud().lockOnRatio, 1);
    // Takes away the mark only; the enemy lives on. The lock depends on the object, so it stays
    // full until the object is destroyed below.
    hud().RemoveMark(enemy);
    play.Do("wait 0.5");
    EXPECT_FALSE(hud().FindMark(enemy));
    EXPECT_EQ(plane().enemy.get(), &enemy);
    EXPECT_EQ(hud().trackingMark->actor.get(), &enemy);
    EXPECT_GE(hud().lockOnRatio, 1);

    enemy.object().Destroy();
    play.Do("wait 0.05");
    EXPECT_TRUE(hud().trackingMark && !hud().trackingMark->isLOS);
    EXPECT_EQ(hud().lockOnRatio, 0);
}

TEST_F(HudTest, ATrackedTargetWhoseMarkIsRemovedLeavesTheGaugeItGaveBackToAnother) {
    Destroyable& enemy = PutUp("R", {0, 0, 300});
    play.Do("wait 1.2");
    // Remembered before the removal, so that the loop below can recognise the same widget on
    // another enemy.
    const Ref<Object> widget = hud().FindMark(enemy)->markRt->object();
    hud().RemoveMark(enemy);
    ASSERT_EQ(hud().trackingMark->actor.get(), &enemy);
    // Enemies until one takes the widget over.
    Mark* other = nullptr;
    // The pool may hand out other widgets first, so a single new enemy need not get this one. The
    // small steps in x keep the newcomers from standing in one spot.
    for (int i = 0; i < 20 && !other; ++i) {
        Mark* mark = hud().FindMark(PutUp("R", {float(i), 0, 320}));
        if (mark && mark->markRt && &mark->markRt->object() == widget.get()) other = mark;
    }
    ASSERT_TRUE(other);
    const Image& bar = *widget->Find("img_hpBar")->Get<Image>();
    ASSERT_FLOAT_EQ(bar.fillAmount, 1);

    // Leaves the tracked enemy 40 of its 100 points. If its mark still wrote to the widget it gave
    // back, the other enemy's full bar would drop to 0.4.
    enemy.hpS->AddC(-60);
    EXPECT_FLOAT_EQ(bar.fillAmount, 1);
}

TEST_F(HudTest, OfPointersInABunchOnlyTheNearestShowsItsDistance) {
    const auto readableCount = [] {
        const auto isDistance = [](const VisibleText& each) { return each.name == "txt_dist"; };
        return std::ranges::count_if(VisibleTexts(), isDistance);
    };
    // The first two lie on the same bearing to the right, about 316 and 632 away, so their
    // pointers meet; the third is alone on the left. Two distances are shown, one for each side.
    Destroyable& nearest = PutUp("R", {300, 0, -100});
    PutUp("R", {600, 0, -200});
    PutUp("R", {-300, 0, -100});
    play.Do("wait 0.3");
    EXPECT_EQ(readableCount(), 2);
    // The farther one on the right now has to show its distance in place of the nearest, so the
    // count stays at 2.
    nearest.object().Destroy();
    play.Do("wait 0.3");
    EXPECT_EQ(readableCount(), 2);
}

TEST_F(HudTest, TwoThumbsSteerAndFireAtOnceAndLiftingOverAButtonReleasesTheStick) {
    // The stick starts where the thumb lands, and 50 units to the right give 0.5. The second touch
    // on the weapon button must not disturb it.
    play.Do("touch 1 down 200 200; touch 1 move 250 200; press btn_weapon0; wait 0.1");
    EXPECT_EQ(move(), Vec2(0.5F, 0));
    // The thumb that steers is dragged onto the boost button and lifted there. Its touch began on
    // the stick, so it lets the stick go and does not press the button.
    const Vec2 button = drive::FindButton("btn_boost")->tapPoint;
    play.Do(fmt::format("touch 1 move {0} {1}; touch 1 up {0} {1}", button.x, button.y));
    EXPECT_EQ(move(), Vec2());
    EXPECT_FALSE(plane().isBoostOn);
}

TEST_F(HudTest, ThePadSteersByDirectionAndIsFoundWhereItWasDragged) {
    Begin("--controller pad");
    // Unlike the stick, the pad gives a full direction wherever it is touched on that side.
    play.Do("touch 1 down 290 180");
    EXPECT_EQ(move(), Vec2(1, 0));
    play.Do("touch 1 move 195 180; wait 0.05");
    EXPECT_EQ(move(), Vec2(1, 0)) << "the dead zone keeps the last direction";
    // This touch begins near the pad's middle, so it moves the pad itself and leaves it at 300,
    // 300.
    play.Do("touch 1 up 195 180; touch 1 down 190 180; touch 1 move 300 300; touch 1 up 300 300");

    // A new battle has to read the position back, so this shows that the drag was kept beyond the
    // battle it was made in.
    Begin("--controller pad");
    EXPECT_LT(distance(RectTransform::Of(UiVirtualController::ins->object()).screenPosition(), Vec2(300, 300)), 1);
}

TEST_F(HudTest, TiltTurnsAndOnADesktopTheKeysSteerAndPressTheButtons) {
    Begin("--controller tilt");
    play.Do("tilt 0.5 0 0; wait 1");
    // The steering approaches the tilt over time, hence the wait of a second and the tolerance.
    EXPECT_NEAR(move().x, 1, 0.01F);
    EXPECT_EQ(move().y, -1.5F);

    Begin("--device desktop");
    play.Do("key A down; key Shift down; wait 0.3");
    EXPECT_EQ(move(), Vec2(-1, 0));
    EXPECT_TRUE(plane().isBoostOn);
}

TEST_F(HudTest, ASecondFlapBreakCostsBoostButThePlaneGetsItsOwnSpeedBack) {
    // Read before the first flap, because the speed is 3 during a break. A repeated flap that took
    // this slowed value for the plane's own would leave it slow for good, which the last two
    // checks would show.
    const float speed = plane().spD->c, accel = plane().AcL->c;
    plane().boostGauge().c = plane().boostGauge().m = 9;
    play.Do("tap btn_flap; tap btn_flap");
    // The first flap is free and the second costs about 8 of the 9.
    EXPECT_NEAR(plane().boostGauge().c, 1, 0.3F);
    EXPECT_EQ(plane().spD->c, 3);
    // About 1 is left, too little for another, so the player is told about the boost instead.
    play.Do("tap btn_flap");
    EXPECT_TRUE(play.Shows("boost"));

    play.Do("wait 3.5");
    EXPECT_EQ(plane().spD->c, speed);
    EXPECT_EQ(plane().AcL->c, accel);
}

TEST_F(HudTest, NoticesGoAfterTwoSecondsAlsoWhenTheDisplayWasAwayMeanwhile) {
    UiSequential::ins->Add(UiSequential::Type::Notice, "first notice");
    play.Do("wait 1.9");
    EXPECT_TRUE(play.Shows("first notice"));
    // Added 1.9 s after the first, so 0.5 s later the first is 2.4 s old and gone.
    UiSequential::ins->Add(UiSequential::Type::Warning, "second notice");
    play.Do("wait 0.5");
    EXPECT_FALSE(play.Shows("first notice"));

    // The second notice is half a second old here. If its timer ended with the display being
    // switched off, the line would stand there for good after the return.
    hud().object().SetActive(false);
    play.Do("wait 0.1");
    hud().object().SetActive(true);
    play.Do("wait 3");
    EXPECT_FALSE(play.Shows("second notice"));
}

TEST_F(HudTest, ARepeatOfTheNewestNoticePunchesItAgainInsteadOfStackingACopy) {
    using enum UiSequential::Type;
    // Counts exact matches on the whole screen, so that a stacked copy shows as 2 where Shows
    // would only say yes.
    const auto linesSaying = [&](std::string_view words) {
        return std::ranges::count_if(play.Do("screen")["texts"].AsArray(),
                                     [&](const Json& text) { return text["text"].AsString() == words; });
    };
    // A line stands for 2 s, so a gap of 0.5 meets the first one still there and a gap of 2.5
    // comes after it. Only the same text of the same type counts as a repeat: as a Notice it makes
    // a second line.
    const struct {
        const char* name;
        UiSequential::Type secondType;
        const char* secondText;
        float gap;
        int sameLines, otherLines;
    } cases[] = {{"the same twice", Warning, "Still cooling down.", 0.5F, 1, 0},
                 {"another text", Warning, "Out of ammunition.", 0.5F, 1, 1},
                 {"the same as a notice", Notice, "Still cooling down.", 0.5F, 2, 0},
                 {"the same once it has gone", Warning, "Still cooling down.", 2.5F, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UiSequential::ins->Add(Warning, "Still cooling down.");
        play.Do(fmt::format("wait {}", c.gap));
        UiSequential::ins->Add(c.secondType, c.secondText);
        play.Do("wait 0.4");
        EXPECT_EQ(linesSaying("Still cooling down."), c.sameLines);
        EXPECT_EQ(linesSaying("Out of ammunition."), c.otherLines);
        // Lets everything expire, so that the next case does not start with a line to repeat.
        play.Do("wait 3");
        EXPECT_EQ(linesSaying("Still cooling down.") + linesSaying("Out of ammunition."), 0);
    }

    // The repeat starts the line's wait over: it stands 2 s after the last press.
    UiSequential::ins->Add(Warning, "Still cooling down.");
    play.Do("wait 1.5");
    UiSequential::ins->Add(Warning, "Still cooling down.");
    // Now 3 s after the first press but 1.5 s after the repeat, so the line still stands only
    // because its wait began again. One more second makes it 2.5 s and it goes.
    play.Do("wait 1.5");
    EXPECT_EQ(linesSaying("Still cooling down."), 1);
    play.Do("wait 1");
    EXPECT_EQ(linesSaying("Still cooling down."), 0);
}

// The display over a long fight: warnings that keep coming, and a target at the edge of the aiming circle.
TEST_F(HudTest, WarningsStayInThreeLinesAtTheTopOfTheAimingCircle) {
    using enum UiSequential::Type;
    play.Do("wait 4");  // Until the mission's caption has gone.
    // Neighbours differ, so none is a repeat. The eleven take 1.65 s, and with the wait below the
    // oldest is still under its 2 s, so only a limit on the lines can bring them down to three.
    for (int i = 0; i < 11; ++i) {
        UiSequential::ins->Add(Warning, i % 2 == 0 ? "Out of ammunition" : "Reloading");
        play.Do("wait 0.15");
    }
    play.Do("wait 0.3");
    TakeShot("warnings");
    // The lower edge of each warning has to stay in the top quarter of the screen.
    const float lowest = 0.75F * Screen::Get().size().y;
    int lines = 0;
    for (const VisibleText& shown : VisibleTexts()) {
        if (shown.text != "Out of ammunition" && shown.text != "Reloading") continue;
        ++lines;
        EXPECT_GE(shown.rect.min().y, lowest) << shown.text << " reaches down into the aiming circle";
    }
    EXPECT_EQ(lines, 3);
}

// Wherever the target is, its name and the damage done to it can be read in full.
TEST_F(HudTest, TheTargetsNameAndTheDamageStayOnTheScreen) {
    const auto readable = [](std::string_view name, std::string_view words) {
        const std::vector<VisibleText> texts = VisibleTexts();
        const auto found = std::ranges::find(texts, name, &VisibleText::name);
        return found != texts.end() && found->text == words && found->fits;
    };
    play.Do("wait 4");
    // Starts behind the plane so that the long name is in place before the enemy is tracked and
    // its name is written.
    Destroyable& enemy = PutUp("R", {0, 0, -300});
    enemy.fullName = {"Black Zeppelin", "Black Zeppelin"};
    enemy.object().SetLocalPosition({0, 0, 300});
    play.Do("wait 0.3");
    const Mark& mark = *hud().FindMark(enemy);
    // Sinks in small steps, so the lock can follow, until the mark is more than 600 below the
    // centre, just short of the 650 where pointers lie. The limit of 400 ends the loop if the mark
    // does not get there.
    for (float below = 0; mark.markRt->anchoredPosition.y > -600 && below < 400; below += 4) {
        enemy.object().SetLocalPosition({0, -below, 300});
        play.Do("wait 0.02");
    }
    play.Do("wait 1");
    ASSERT_TRUE(mark.isLOS);
    ASSERT_EQ(plane().enemy.get(), &enemy);
    TakeShot("target_below");
    EXPECT_TRUE(readable("txt_trackingName", "Black Zeppelin")) << "at the bottom of the circle";

    // A shot that hits beyond the edge of the screen.
    Destroyable& beside = PutUp("R", {360, 90, 300});
    // Reports the hit straight to the display, so the number does not depend on a shot finding its
    // way.
    hud().OnEnemyHit(beside, DmgInfo{.dmg = 12345});
    play.Do("wait 0.1");
    TakeShot("hit_beside");
    EXPECT_TRUE(readable("txt_dmg", "12,345"));
}

TEST_F(HudTest, TheScoreOfAKillStandsOutsideTheAimingCircle) {
    play.Do("wait 4");
    PutUp("R", {0, 0, 300});
    hud().GetScore(1250);
    play.Do("wait 0.3");
    TakeShot("kill_score");
    const std::vector<VisibleText> texts = VisibleTexts();
    const auto score = std::ranges::find(texts, "DESTROY +1,250", &VisibleText::text);
    ASSERT_NE(score, texts.end());
    const Rect circle = RectTransform::Of(*hud().object().FindBelow("circle")).screenRect();
    const Vec2 center = circle.center();
    const float radius = circle.width / 2;
    // Clamping the centre into the text's rectangle gives the rectangle's point nearest to it. If
    // that point is beyond the radius, the whole text is outside the circle.
    const Vec2 nearest = glm::clamp(center, score->rect.min(), score->rect.max());
    EXPECT_GT(distance(nearest, center), radius);
}

TEST_F(HudTest, AScoreToReachIsCountedWithCommasLikeEveryOtherAmount) {
    Stage::Step goal;
    goal.type = Stage::Step::Type::Exploit;
    goal.targetCnt = 12000;
    const Text& count = *hud().object().FindBelow("txt_objectiveCount")->Get<Text>();
    // Both calls write to the same text, so the second check also shows that the score is
    // replaced.
    hud().UpdateScore(1250, &goal);
    EXPECT_EQ(count.text(), "1,250 / 12,000");
    hud().UpdateLeftTarget(3, 12);
    EXPECT_EQ(count.text(), "3 / 12");
}

// An objective's flag lies on its target, and the two would write their distance on top of each other.
TEST_F(HudTest, AFlagOnItsTargetLeavesTheDistanceToTheTargetsMark) {
    play.Do("wait 4");
    Destroyable& enemy = PutUp("R", {0, 0, 300});
    hud().AddMark(MarkType::Objective, enemy.object(), nullptr, true, false, true, "");
    play.Do("wait 1");
    TakeShot("flag");
    const auto isDistance = [](const VisibleText& each) { return each.name == "txt_dist"; };
    EXPECT_EQ(std::ranges::count_if(VisibleTexts(), isDistance), 1);
}

// A row of enemies ahead, as a squadron comes in: each text over the aiming circle can be read, and the sights cover
// none but the lock's own, which stands on the ring until it has closed in.
TEST_F(HudTest, TextsOfARowOfEnemiesNeitherRunIntoEachOtherNorLieUnderTheSights) {
    const auto isWithin = [](const Rect& rect, const Rect& circle) {
        const Vec2 center = circle.center();
        return distance(glm::clamp(center, rect.min(), rect.max()), center) < circle.width / 2;
    };
    // Returns a sentence for each fault, and an empty string if there is none, so a failure names
    // the texts concerned.
    const auto faults = [&] {
        const Rect aiming = RectTransform::Of(*hud().object().FindBelow("circle")).screenRect();
        std::vector<VisibleText> texts = VisibleTexts();
        // Texts outside the circle are dropped first, since only those over it are judged here.
        std::erase_if(texts, [&](const VisibleText& each) { return !isWithin(each.rect, aiming); });
        Object& sights = *hud().object().FindBelow("lockCircle");
        const Rect ring = RectTransform::Of(sights).screenRect();
        std::string found;
        for (size_t i = 0; i < texts.size(); ++i) {
            for (size_t j = i + 1; j < texts.size(); ++j) {
                const Rect both = Overlap(texts[i].rect, texts[j].rect);
                // Both sides must be positive: rectangles that merely touch do not count as
                // running into each other.
                if (both.width > 0 && both.height > 0) found += texts[i].text + " runs into " + texts[j].text + ". ";
            }
            if (sights.isActive() && texts[i].name != "txt_lock" && isWithin(texts[i].rect, ring)) {
                found += texts[i].text + " lies under the lock ring. ";
            }
        }
        return found;
    };
    play.Do("wait 4");
    // The slope in z gives each plane its own distance, from 877.5 on the left to 922.5 on the
    // right.
    for (const float x : {-180, -90, 0, 90, 180}) PutUp("R", {x, 10, 900 + x / 8});
    // The waits add up to 0.15, 0.45 and 1.45 s, so the texts are checked while the ring closes in
    // and after it has.
    for (const char* moment : {"wait 0.15", "wait 0.3", "wait 1"}) {
        play.Do(moment);
        TakeShot(fmt::format("row_{:.0f}", 100 * hud().lockOnRatio));
        EXPECT_EQ(faults(), "") << "at a lock of " << hud().lockOnRatio;
    }
}

// A drone's mark has no distance of its own, and its flag tells it; tracked, the two still show it clear of the ring.
TEST_F(HudTest, TheTrackedTargetsDistanceStandsBelowTheLockRingAlsoWhereItsFlagTellsIt) {
    play.Do("wait 4");
    Destroyable& drone = PutUp("R", {0, 5, 400}, "Missile");
    hud().AddMark(MarkType::Objective, drone.object(), nullptr, true, false, true, "");
    play.Do("wait 0.3");
    ASSERT_EQ(plane().enemy.get(), &drone);
    TakeShot("tracked_flag");
    const Rect ring = RectTransform::Of(*hud().object().FindBelow("lockCircle")).screenRect();
    const std::vector<VisibleText> texts = VisibleTexts();
    const auto distance = std::ranges::find(texts, "txt_dist", &VisibleText::name);
    ASSERT_NE(distance, texts.end());
    // The text's top edge against the ring's bottom edge.
    EXPECT_LT(distance->rect.max().y, ring.min().y);
}

}  // namespace
}  // namespace vantoria
