// A tutorial says "Tap to continue", so a finger lands on its words, its portrait and the box around them.
#include <gtest/gtest.h>

#include "battle/story/tutorial.h"
#include "data/user.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "support/lobby_visit.h"

namespace vantoria {
namespace {

Tutorial* ShownTutorial() {
    return World::Get().FindFirst<Tutorial>();
}

std::string Message() {
    return ShownTutorial()->object().Find("box/message")->Get<Text>()->text();
}

Vec2 MiddleOf(const Object& object) {
    return RectTransform::Of(const_cast<Object&>(object)).screenRect().center();
}

// Its words, its face, its "Tap to continue" and the box around them all take the tap, once the page has been up
// for a second.
void TapsOnTheBoxGoOn(Playthrough& play) {
    for (int frame = 0; frame < 3600 && !ShownTutorial(); ++frame) play.Do("wait 0.017");
    ASSERT_TRUE(ShownTutorial());
    Object& tutorial = ShownTutorial()->object();
    Object& box = *tutorial.Find("box");
    for (const char* part : {"message", "frame/portrait", "goOn/label"}) {
        EXPECT_EQ(UiSystem::Get().pointers().PressableAt(MiddleOf(*box.Find(part))), &tutorial) << part;
    }
    const Vec2 middle = MiddleOf(box);
    const std::string tap = fmt::format("touch 0 down {0} {1}; touch 0 up {0} {1}", middle.x, middle.y);
    const std::string before = Message();
    play.Do(tap);
    EXPECT_EQ(Message(), before) << "the page went on before it could be read";
    play.Do("wait 1.1");
    play.Do(tap);
    EXPECT_TRUE(!ShownTutorial() || Message() != before);
}

TEST(TutorialTaps, TheBoxTakesTheTapInBattle) {
    Playthrough play("--stage 0");
    TapsOnTheBoxGoOn(play);
}

TEST(TutorialTaps, TheBoxTakesTheTapInTheLobby) {
    for (const auto& [id, way] : {std::pair{"hangar", "tap btn_hangar"}, {"time_attack", "tap btn_timeAttack"}}) {
        SCOPED_TRACE(id);
        LobbyVisit play;
        std::erase_if(User::ins->sl.tutorialSs, [id](const TutorialRecord& done) { return done.id == id; });
        play.Do(way);
        TapsOnTheBoxGoOn(play);
    }
}

}  // namespace
}  // namespace vantoria
