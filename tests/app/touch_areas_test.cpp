// Fingers are wide: every button takes touches across the least touch area, also where it is drawn smaller. The lobby
// tour holds each screen of the lobby to this.
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "engine/ui/inspection.h"
#include "support/playthrough.h"

namespace vantoria {
namespace {

std::string Cramped() {
    return fmt::format("{}", fmt::join(CrampedButtons(), "\n"));
}

TEST(TouchAreas, TheBattlesButtonsAndItsDialogueTakeAWholeFinger) {
    for (const char* language : {"en", "ko"}) {
        SCOPED_TRACE(language);
        Playthrough play(fmt::format("--stage 0 --language {}", language));
        play.Do("until button Tutorial.Next 20");
        EXPECT_EQ(Cramped(), "");
        play.Do("wait 1.1; tap Tutorial.Next; wait 1.1; tap Tutorial.Next; until button btn_skip 20");
        EXPECT_EQ(Cramped(), "");
        play.Do("tap btn_skip; wait 1");
        EXPECT_EQ(Cramped(), "");
    }
}

}  // namespace
}  // namespace vantoria
