// User: level, records, stars, tutorials and milestones.
#include "data/balance.h"
#include "data/db.h"
#include "data/user.h"
#include "data/widgets/ui_show_reward.h"

namespace vantoria {
namespace {

// ReplaceStages gets this when stages are unlocked, so that each one counts as cleared at full
// marks.
constexpr int kAllStars = 3;

// Compares nothing but the id, so two records with the same id count as one claim.
bool Holds(const std::vector<IdRecord>& records, std::string_view id) {
    return std::ranges::count(records, id, &IdRecord::id) > 0;
}

// By id and not by count, as a save may hold claims of rows that the tables have since lost.
template <class Row>
bool HasUnclaimed(const std::vector<Row>& rows, int Row::*goal, double reached, const std::vector<IdRecord>& claims) {
    // A goal that is just reached counts: with goals 10, 20 and 30 and 20 reached, the first two
    // are open until their ids are among the claims.
    return std::ranges::any_of(rows, [&](const Row& row) { return row.*goal <= reached && !Holds(claims, row.s.id); });
}

}  // namespace

int User::GetXp() const {
    return GetRewardableSq(Balance::ID_XP);
}

int User::GetLv(int xp) const {
    return Balance::ins->XpToLv(xp);
}

int User::GetRank() const {
    return Rank::LvToRank(GetLv());
}

int User::GetStage() const {
    // A record with 0 stars is a stage not yet cleared, so it is left out.
    return static_cast<int>(std::ranges::count_if(sl.stageSs, [](const StageRecord& stage) { return stage.star > 0; }));
}

int User::GetArea() const {
    // Whole areas only, counted by how many stages are cleared and not by which: with 10 stages to
    // an area, 25 cleared ones would give 2.
    return GetStage() / Statics::StagesPerArea;
}

Rewardable::Q User::GetLvRewardQ() const {
    return {Balance::ID_RUBY, 10};
}

// Points into the list itself, so it must not be kept past a call that may add a record, such as
// UpdateRecordSv.
const Record::S* User::GetRecordS(Record::Type t) const {
    const auto found = std::ranges::find(s.recordSs, t, &Record::S::t);
    return found == s.recordSs.end() ? nullptr : &*found;
}

float User::GetRecordSv(Record::Type t) const {
    const Record::S* record = GetRecordS(t);
    return record ? record->v : 0;
}

void User::UpdateRecordSv(Record::Type t, float v, GameCaculate gc) {
    const auto found = std::ranges::find(s.recordSs, t, &Record::S::t);
    // A missing record starts at 0, the value that GetRecordSv reports for it, so that Calculate
    // has something to work from.
    Record::S& record = found == s.recordSs.end() ? s.recordSs.emplace_back(Record::S{t, 0}) : *found;
    record.v = Calculate(record.v, gc, v);
    SaveLocal();
}

int User::GetStar(int stageIdx) const {
    const auto found = std::ranges::find(sl.stageSs, stageIdx, &StageRecord::stageIdx);
    return found == sl.stageSs.end() ? 0 : found->star;
}

void User::UpdateStar(int stageIdx, int star) {
    const auto found = std::ranges::find(sl.stageSs, stageIdx, &StageRecord::stageIdx);
    StageRecord& stage = found == sl.stageSs.end() ? sl.stageSs.emplace_back(StageRecord{stageIdx, 0}) : *found;
    // The best result stands: a stage with 3 stars that is replayed for 1 keeps its 3.
    stage.star = std::max(stage.star, star);
    // Must come before the save, as the total is stored in s while the stages are in sl.
    UpdateUserStar();
    SaveLocal();
}

// Sums afresh instead of adding a difference, so it may be called at any time: stages with 3, 1
// and 2 stars give 6.
void User::UpdateUserStar() {
    s.star = 0;
    for (const StageRecord& stage : sl.stageSs) s.star = Calculate(s.star, GameCaculate::Add, stage.star);
}

// Can lower a result, unlike UpdateStar, and does not save: the change lasts only if something
// saves later.
void User::ReplaceStages(int count, int star) {
    sl.stageSs.clear();
    for (int stageIdx = 0; stageIdx < count; ++stageIdx) sl.stageSs.push_back({stageIdx, star});
    UpdateUserStar();
}

void User::EnableStages(int stageIdx) {
    // The stage at stageIdx itself gets no record: 5 gives stages 0 to 4 three stars each, 15 in
    // total.
    ReplaceStages(stageIdx, kAllStars);
}

void User::EnableAllStages() {
    ReplaceStages(Statics::TotalStageCnt, kAllStars);
}

void User::DisableAllStages() {
    ReplaceStages(Statics::TotalStageCnt, 0);
}

bool User::HasEndedTutorial(std::string_view id) const {
    return Holds(sl.tutorialSs, id);
}

void User::AddEndTutorial(const TutorialRecord& tutorial) {
    if (HasEndedTutorial(tutorial.id)) return;
    sl.tutorialSs.push_back(tutorial);
    SaveLocal();
}

// The claim is noted first, so that nothing that goes wrong while showing it can let it be granted twice.
void User::Claim(const MilestoneRow& row, std::vector<IdRecord>& claims, NewType badge) {
    // A second claim ends here, with no grant, popup or badge update.
    if (Holds(claims, row.s.id)) return;
    claims.push_back(row.s);
    ChangeRewardables(row.rQs);
    // Follows both changes, so that the stored claim and the stored balance agree.
    SaveLocal();
    if (UIShowReward::ins) UIShowReward::ins->Show(row.rQs);
    VantoriaEvent::UpdateNew(badge);
}

void User::AddGetRankReward(const RankRewardRow& row) {
    Claim(row, sl.rankRewardSs, NewType::RankReward);
}

void User::AddGetStarReward(const StarRewardRow& row) {
    Claim(row, sl.starRewardSs, NewType::StarReward);
}

void User::AddGetTimeAttackReward(const TimeAttackRewardRow& row) {
    Claim(row, sl.timeAttackRewardSs, NewType::TimeAttackReward);
}

bool User::IsGetRankReward(const RankRewardRow& row) const {
    return Holds(sl.rankRewardSs, row.s.id);
}

bool User::IsGetStarReward(const StarRewardRow& row) const {
    return Holds(sl.starRewardSs, row.s.id);
}

bool User::IsGetTimeAttackReward(const TimeAttackRewardRow& row) const {
    return Holds(sl.timeAttackRewardSs, row.s.id);
}

bool User::IsNewRankReward() const {
    return HasUnclaimed(Balance::ins->rankRewards, &RankRewardRow::rank, GetRank(), sl.rankRewardSs);
}

bool User::IsNewStarReward() const {
    // Reads the stored total, so UpdateUserStar must have run since the stages last changed.
    return HasUnclaimed(Balance::ins->starRewards, &StarRewardRow::star, s.star, sl.starRewardSs);
}

bool User::IsNewTimeAttackReward() const {
    // Is 0 before the first record, which leaves every row with a goal above 0 closed.
    const float highScore = GetRecordSv(Record::Type::TimeAttakHighScore);
    return HasUnclaimed(Balance::ins->timeAttackRewards, &TimeAttackRewardRow::score, highScore, sl.timeAttackRewardSs);
}

}  // namespace vantoria
