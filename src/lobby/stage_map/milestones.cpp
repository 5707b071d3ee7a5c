/*
 * Builds lists of one-time rewards and draws each card from the player's progress. A list copies
 * its template once per table row, hands the row to the card's own component, and then activates
 * the card, whose OnEnable calls Init. Init works out whether the goal is reached and the reward
 * taken, and passes both to the sibling MilestoneCard, which does the drawing. Claiming records
 * the reward with the user and runs Init again, so the card is redrawn from the stored state.
 */
#include "lobby/stage_map/milestones.h"

#include "data/balance.h"
#include "data/user.h"
#include "data/widgets/lic_item.h"
#include "engine/core/number_text.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "lobby/asset_rules.h"

namespace vantoria {
namespace {

constexpr float kUnreachedAlpha = 0.3F;

}  // namespace

void MilestoneCard::Describe(Type<MilestoneCard>& type) {
    type.Field("cg", &MilestoneCard::cg);
    type.Field("txtGoal", &MilestoneCard::txtGoal);
    type.Field("liItem", &MilestoneCard::liItem);
    type.Field("btnGetReward", &MilestoneCard::btnGetReward);
    type.Field("txtGetReward", &MilestoneCard::txtGetReward);
    type.Field("imgLock", &MilestoneCard::imgLock);
    type.Field("imgGetReward", &MilestoneCard::imgGetReward);
}

// Reached and taken choose the look: unreached shows the lock and is faint, reached but untaken
// can be claimed, and taken shows its mark and never the lock. Without a row the button is hidden
// and the reward list is emptied, which matters when a card is reused.
void MilestoneCard::Show(std::string_view goal, const MilestoneRow* row, bool isReached, bool isTaken) {
    // Does not ask whether the goal is reached, so a locked card counts as outstanding too.
    isOutstanding_ = row && !isTaken;
    txtGoal->SetText(goal);
    cg->alpha = isReached ? 1 : kUnreachedAlpha;
    liItem->SetRewards(row ? row->rQs : std::vector<Rewardable::Q>{});
    btnGetReward->object().SetActive(row != nullptr);
    btnGetReward->interactable = isReached && !isTaken;
    txtGetReward->SetActive(isReached && !isTaken);
    imgLock->SetActive(!isReached && !isTaken);
    imgGetReward->SetActive(isTaken);
}

// Runs at each enabling, so the list opens at the right place every time. With goals of 10, 20 and
// 30 stars and only the first claimed, it goes to 20, even if the player has just 15. When
// everything is claimed, the view stays where it was.
Routine MilestoneFocus::Focus() {
    // A list that is opened for the first time has no cards before it starts.
    co_await NextFrame{};
    const std::vector<MilestoneCard*> cards = object().GetAllInChildren<MilestoneCard>();
    const auto first = std::ranges::find_if(cards, &MilestoneCard::isOutstanding);
    if (first == cards.end()) co_return;

    // Coming from the far end leaves it at the front, with what follows it in view.
    ScrollView& view = *object().Get<ScrollView>();
    view.SetNormalizedPosition(1);
    view.Reveal(RectTransform::Of((*first)->object()));
}

void LICStarReward::Describe(Type<LICStarReward>& type) {
    type.Action("GetReward", &LICStarReward::GetReward);
}

void LICStarReward::Init() {
    const User& user = *User::ins;
    object().Get<MilestoneCard>()->Show(AmountText(starReward.star), &starReward, user.s.star >= starReward.star,
                                        user.IsGetStarReward(starReward));
}

void LICStarReward::GetReward() {
    User::ins->AddGetStarReward(starReward);
    Init();
}

void LICTimeAttackReward::Describe(Type<LICTimeAttackReward>& type) {
    type.Action("GetReward", &LICTimeAttackReward::GetReward);
}

void LICTimeAttackReward::Init() {
    const User& user = *User::ins;
    const int score = timeAttackReward.score;
    // The record is a float, so the whole-number goal is converted for the comparison; equalling
    // the score is enough.
    const bool isReached = user.GetRecordSv(Record::Type::TimeAttakHighScore) >= static_cast<float>(score);
    object().Get<MilestoneCard>()->Show(AmountText(score), &timeAttackReward, isReached,
                                        user.IsGetTimeAttackReward(timeAttackReward));
}

void LICTimeAttackReward::GetReward() {
    User::ins->AddGetTimeAttackReward(timeAttackReward);
    Init();
}

void MilestoneList::Describe(Type<MilestoneList>& type) {
    type.Field("root", &MilestoneList::root);
    type.Field("prefab", &MilestoneList::prefab);
    type.Check(&MilestoneList::CheckAsset);
}

void MilestoneList::CheckAsset(AssetCheck& check) const {
    RequireRowTemplate(check, prefab.get(), root.get());
}

// Defined in this source file, so a list elsewhere with its own row type could not link against
// it. The give argument is the card's setter, which stores a copy of the row.
template <class Row, class Card>
void MilestoneList::Fill(const std::vector<Row>& rows, void (Card::*give)(const Row&)) {
    for (const Row& row : rows) {
        // The copy stays inactive until it has its row. Activating it first would run Init on an
        // empty row.
        Object& card = prefab->InstantiateInactive(root.get());
        (card.Get<Card>()->*give)(row);
        card.SetActive(true);
    }
}

void LIStarRewards::OnStart() {
    Fill(Balance::ins->starRewards, &LICStarReward::SetStarReward);
}

void LITimeAttackReward::OnStart() {
    Fill(Balance::ins->timeAttackRewards, &LICTimeAttackReward::SetTimeAttackReward);
}

}  // namespace vantoria
