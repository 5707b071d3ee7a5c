/*
 * Checks on which visits the player is asked for a review, with 2 and 5 listed. Visits 2, 5 and 6
 * are put off, visit 7 is answered, and 8 and 9 stay quiet. The restart at visit 4 shows that the
 * count is saved.
 */
#include <gtest/gtest.h>

#include "services/review/app_review_manager.h"
#include "support/test_game.h"
#include "support/test_ui.h"

namespace vantoria {
namespace {

TEST(Review, AsksOnTheListedVisitsAndThenAlwaysUntilItWasAnswered) {
    TestGame game;
    std::vector<int> askedOn;
    for (int visit = 1; visit <= 9; ++visit) {
        if (visit == 4) game.Restart();
        // Set on each visit, since the restart brings back the game's own list.
        AppReviewManager::Instance->checkCounts = {2, 5};
        AppReviewManager::Instance->ShowAppReview();
        game.RunSeconds(0.3F);
        if (Tap(game, visit < 7 ? "btn_review_later" : "btn_review_rate")) askedOn.push_back(visit);
        game.RunFrames(3);
    }
    EXPECT_EQ(askedOn, (std::vector{2, 5, 6, 7}));
}

}  // namespace
}  // namespace vantoria
