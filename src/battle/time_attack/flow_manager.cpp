/*
 * Advances SpawnTimer while a time attack battle is under way and compares it with a last time and
 * an interval for enemies, bosses and the whale; the crew comes once. Planes go out through
 * LaunchPlane. The whale is taken from the pool and handed to Behemoth, which lowers BehemothNum
 * and resets its last time on leaving. Between two whales this object keeps the wounds of one that
 * fled. FlickeringUI drives a single banner, where a new message replaces the one on show.
 */
#include "battle/time_attack/flow_manager.h"

#include "battle/director/gm.h"
#include "battle/stage/stage.h"
#include "battle/time_attack/behemoth.h"
#include "battle/time_attack/spawning.h"
#include "combat/flight/flight.h"
#include "data/user.h"
#include "engine/assets/templates.h"
#include "engine/core/random.h"
#include "engine/scene/type.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/pool_manager.h"

namespace vantoria {
namespace {

constexpr size_t kBossPicture = 0, kItemPicture = 3;

// From the player, along the world's axes.
constexpr Vec2 kCrewAsideAndAbove{80, 98};
constexpr int kCrewLeastAhead = 50, kCrewMostAhead = 100;

struct BannerLook {
    Vec2 place, size;
    float scale;
    Color flash;
};

constexpr Color FromBytes(float r, float g, float b, float a = 255) {
    return {r / 255, g / 255, b / 255, a / 255};
}

constexpr BannerLook kAmountBanner{{0, 0}, {786, 256}, 2, kWhite};
constexpr BannerLook kIconBanner{{869, 224}, {771, 563}, 1, FromBytes(255, 171, 171, 184)};
constexpr Color kBannerRest = FromBytes(255, 255, 255, 220);
constexpr std::pair<std::string_view, Color> kSuffixColors[] = {
    {"s", FromBytes(106, 238, 47)}, {"Points", FromBytes(255, 225, 70)}, {"+", FromBytes(193, 237, 255)}};
constexpr float kBannerMoveSeconds = 0.3F;
constexpr float kFlashSeconds = 0.25F;
constexpr int kFlashes = 5;

// A value of 30 with the suffix "s" reads "30s" in green. The suffix must match a table entry
// exactly; with any other the text keeps the colour it had.
void ShowAmount(Text& text, int value, std::string_view suffix) {
    text.SetText(fmt::format("{}{}", value, suffix));
    for (const auto& [known, color] : kSuffixColors) {
        if (known == suffix) text.color = color;
    }
}

// The stage's second zone.
Pose SpawnPoint() {
    return Stage::ins->object().child(0).child(1).pose();
}

SpawnName AsEnemy(bool isBoss) {
    return {std::string(kEnemySide), 1, isBoss};
}

// The originals are dereferenced as Flight without a test, which rests on holdsPlanes in
// CheckAsset.
void LaunchEnemy(const Actor& original, bool isBoss) {
    LaunchPlane(*original.object().Get<Flight>(), SpawnPoint(), AsEnemy(isBoss));
}

}  // namespace

void TimeAttackFlowManager::ItemStat::Describe(Type<ItemStat>& type) {
    type.Field("type", &ItemStat::type);
    type.Field("Score", &ItemStat::Score);
    type.Field("Time", &ItemStat::Time);
    type.Field("HP", &ItemStat::HP);
    type.Field("TargetST", &ItemStat::TargetST);
}

void TimeAttackFlowManager::Describe(Type<TimeAttackFlowManager>& type) {
    using Self = TimeAttackFlowManager;
    type.Field("hudLayer", &Self::hudLayer);
    type.Field("TargetUI", &Self::TargetUI);
    type.Field("InfoIncons", &Self::InfoIncons);
    type.Field("SpawnItem", &Self::SpawnItem);
    type.Field("ItemList", &Self::ItemList);
    type.Field("ItemNum", &Self::ItemNum);
    type.Field("SpawnEnemyList", &Self::SpawnEnemyList);
    type.Field("BossList", &Self::BossList);
    type.Field("CrewGroups", &Self::CrewGroups);
    type.Field("BehemothOBJ", &Self::BehemothOBJ);
    type.Field("MaxEnemyNum", &Self::MaxEnemyNum);
    type.Field("MaxBossNum", &Self::MaxBossNum);
    type.Field("MaxBehemothNum", &Self::MaxBehemothNum);
    type.Field("MaxStageIndex", &Self::MaxStageIndex);
    type.Field("AllySpawnTime", &Self::AllySpawnTime);
    type.Field("EnemySpawnTargetTime", &Self::EnemySpawnTargetTime);
    // The last times are fields too, so a template can shift the first arrival: with an interval
    // of 60 and a last time of -50, it comes at 10.
    type.Field("EnemyLastSpawnTime", &Self::EnemyLastSpawnTime);
    type.Field("BossSpawnTargetTime", &Self::BossSpawnTargetTime);
    type.Field("BossLastSpawnTime", &Self::BossLastSpawnTime);
    type.Field("BehemothSpawnTargetTime", &Self::BehemothSpawnTargetTime);
    type.Field("BehemothLastSpawnTime", &Self::BehemothLastSpawnTime);
    type.Action("SetBehemothTime", &Self::SetBehemothTime);
    type.Check(&Self::CheckAsset);
}

void TimeAttackFlowManager::CheckAsset(AssetCheck& check) const {
    const auto holdsPlanes = [](const std::vector<Ref<Actor>>& list) {
        const auto isPlane = [](const Ref<Actor>& each) { return each && each->object().Get<Flight>(); };
        return !list.empty() && std::ranges::all_of(list, isPlane);
    };
    // An empty list must fail here: SendEnemy picks from one, and SendBoss indexes the other and
    // takes a remainder by its size.
    check.Require(holdsPlanes(SpawnEnemyList) && holdsPlanes(BossList), "the enemies and the bosses must be planes");
    check.Require(
        hudLayer && TargetUI && TargetUI->Get<Image>() && TargetUI->childCount() >= 2 && TargetUI->child(0).Get<Text>(),
        "the banner must be an image with a text and an icon below it");
    check.Require(InfoIncons.size() > kItemPicture, "the banner lacks pictures");
    check.Require(SpawnItem && SpawnItem->Get<TimeAttackItme>() && !ItemList.empty(), "there is no pick-up to place");
    check.Require(BehemothOBJ && BehemothOBJ->Get<Behemoth>(), "there is no whale");
    check.Require(MaxBehemothNum <= 1, "only the whale that came last can be sent away");
}

// The first instance keeps the place; a later one does not replace it.
void TimeAttackFlowManager::OnCreate() {
    if (!ins) ins = this;
}

void TimeAttackFlowManager::OnStart() {
    SpawnAllys = true;
    hudLayer->SetParent(GM::ins->canvas.get(), Keep::LocalPose);
}

// SpawnTimer stands still outside time attack, without a player's vehicle and after the end, so
// none of the intervals run on in the meantime.
void TimeAttackFlowManager::OnUpdate() {
    const bool isTimeAttack = Stage::ins && Stage::ins->stageIdx >= Statics::TimeAttackStageIdx;
    if (!isTimeAttack || !GM::ins->lVehicle || GM::ins->hasEnded()) return;
    SpawnTimer += Time::deltaTime();

    // The last time is the whale's arrival until DismissWhale resets it. A whale sent at 200 is
    // told to leave once the timer passes 280; if it is not fighting just then, RunAwayAct does
    // nothing and the next attempt comes 80 seconds later.
    if (SpawnTimer > BehemothLastSpawnTime + kWhaleStaySeconds && BehemothNum > 0) DismissWhale();
    if (SpawnAllys && SpawnTimer > AllySpawnTime) SendCrew();
    const bool isEnemyDue = SpawnTimer - EnemyLastSpawnTime >= EnemySpawnTargetTime && EnemyNum < MaxEnemyNum;
    // The opening enemies ignore both the interval and MaxEnemyNum. Each resets
    // EnemyLastSpawnTime, so the regular interval counts from the last of them.
    if (isEnemyDue || EnemyNum < MaxStageIndex) SendEnemy();
    if (SpawnTimer - BossLastSpawnTime >= BossSpawnTargetTime && BossNum < MaxBossNum) SendBoss();
    if (SpawnTimer - BehemothLastSpawnTime >= BehemothSpawnTargetTime && BehemothNum < MaxBehemothNum) SendWhale();
}

void TimeAttackFlowManager::DismissWhale() {
    if (Behemoth::ins) Behemoth::ins->RunAwayAct();
    BehemothLastSpawnTime = SpawnTimer;
}

// The flag is cleared first, so the crew is sent only once. An id without a template is passed
// over but keeps its slot number: if slot 1 of three is empty, groups 0 and 2 are switched on.
void TimeAttackFlowManager::SendCrew() {
    SpawnAllys = false;
    const Pose player = GM::ins->lVehicle->tr().pose();
    const auto& crewIds = User::ins->sl.crewIds;
    for (size_t slot = 0; slot < crewIds.size(); ++slot) {
        const Flight* original = Templates::Get().Find<Flight>(Statics::vehiclePath + crewIds[slot]);
        if (!original) continue;
        const Vec3 offset{kCrewAsideAndAbove, Random::game().Range(kCrewLeastAhead, kCrewMostAhead)};
        LaunchPlane(*original, {player.position + offset, player.rotation}, {std::string(kPlayerSide)});
        if (slot < CrewGroups.size()) CrewGroups[slot]->SetActive(true);
    }
}

void TimeAttackFlowManager::SendEnemy() {
    EnemyLastSpawnTime = SpawnTimer;
    ++EnemyNum;
    LaunchEnemy(*Random::game().Pick(SpawnEnemyList), false);
}

// Takes the bosses in list order and starts over at the end: with three of them the indices run 0,
// 1, 2, 0.
void TimeAttackFlowManager::SendBoss() {
    BossLastSpawnTime = SpawnTimer;
    ++BossNum;
    LaunchEnemy(*BossList[BossSpawnidx], true);
    BossSpawnidx = (BossSpawnidx + 1) % static_cast<int>(BossList.size());
    FlickeringUI(InfoIncons[kBossPicture], false, "", 0);
}

void TimeAttackFlowManager::SendWhale() {
    BehemothLastSpawnTime = SpawnTimer;
    ++BehemothNum;
    const Pose pose = SpawnPoint();
    Object& taken = PoolManager::ins->GetObjectFromPool(*BehemothOBJ, pose.position, pose.rotation);
    taken.SetParent(nullptr);
    taken.name = AsEnemy(true).AppendedTo(taken.name);
    taken.tag = kEnemySide;
    taken.Get<Actor>()->isAi = true;

    Behemoth& whale = *taken.Get<Behemoth>();
    // Must be set before StartBehemothComing, which reads and clears it to decide whether the old
    // wounds are restored.
    whale.RunAway = TAMRunAway;
    whale.StartBehemothComing();
}

void TimeAttackFlowManager::FlickeringUI(const Sprite& TargetImage, bool buseText, std::string_view StargetString,
                                         int value) {
    Object& banner = *TargetUI;
    // The end of an earlier flash would put this one away early.
    KillTweens(banner);
    banner.child(0).SetActive(buseText);
    banner.child(1).SetActive(!buseText);
    if (buseText) ShowAmount(*banner.child(0).Get<Text>(), value, StargetString);

    const BannerLook& look = buseText ? kAmountBanner : kIconBanner;
    RectTransform& rect = RectTransform::Of(banner);
    rect.anchoredPosition = look.place;
    rect.size = look.size;
    Image& image = *banner.Get<Image>();
    image.sprite = TargetImage;
    banner.SetActive(true);
    // Grows from whatever scale the banner has. FlickeringEnded leaves its height at 0, so after
    // an earlier message it unfolds from a flat line.
    TweenScale(banner, Vec3{look.scale}, kBannerMoveSeconds);
    TweenColor(image, look.flash, kFlashSeconds)
        .From(kBannerRest)
        .Delay(kBannerMoveSeconds)
        .Loops(kFlashes, LoopType::Yoyo)
        .OnComplete([self = Ref(this)] {
            // The banner hangs under the display's canvas since OnStart and can outlast this
            // manager, so the tween holds a Ref and tests it.
            if (self) self->FlickeringEnded();
        });
}

void TimeAttackFlowManager::FlickeringEnded() {
    TweenScale(*TargetUI, {1, 0, 1}, kBannerMoveSeconds).OnComplete([banner = TargetUI] { banner->SetActive(false); });
}

// Uses the first entry of ItemList, which CheckAsset requires to exist. Its type, time and text
// are handed to the pick-up; Score and HP are not. TargetSpawn refers to the pick-up placed last.
void TimeAttackFlowManager::Item(Stage&, Vec3 spawnPos) {
    TargetSpawn = SpawnItem->Instantiate(Pose{spawnPos});
    TimeAttackItme& item = *TargetSpawn->Get<TimeAttackItme>();
    const ItemStat& settings = ItemList.front();
    item.itemT = settings.type;
    item.TargetTime = settings.Time;
    item.TargetSting = settings.TargetST;
    item.ItemInfoImage = InfoIncons[kItemPicture];
}

}  // namespace vantoria
