/*
 * Draws a map in two levels: the areas, and the stages of the one area chosen. Nearly all it shows
 * comes from the count of cleared stages in User and the stars of each stage; the panel itself
 * remembers the shown area and where the area buttons rest. Show draws the areas, a click on one
 * leads to ShowStageRoot, and a click on a stage leads to ShowStageInfo, which hands the index on
 * to UiStageInfo. OnCreate has to run before Show, because the drop animation reads the positions
 * recorded there.
 */
#include "lobby/stage_map/ui_scenario_3d.h"

#include "data/game_caculate.h"
#include "data/user.h"
#include "engine/assets/localization.h"
#include "engine/core/letter_case.h"
#include "engine/core/number_text.h"
#include "engine/scene/type.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/widgets/ui_star.h"
#include "lobby/asset_rules.h"
#include "lobby/hub/lobby_manager.h"
#include "lobby/stage_map/ui_stage_info.h"

namespace vantoria {
namespace {

constexpr int kStagesPerArea = Statics::StagesPerArea;
constexpr int kOpenAreas = Statics::OpenStageCnt / kStagesPerArea;
constexpr int kStarsPerStage = 3;

constexpr float kDropStagger = 0.02F, kDropSeconds = 0.2F, kFadeSeconds = 0.5F;
constexpr float kDropHeight = 150, kDropScale = 1.5F;
constexpr float kTypingSeconds = 1;

template <class T>
T& Part(const Object& root, std::string_view name) {
    // Neither the lookup nor the component is tested, so a name passed here has to be one that
    // CheckAsset requires of the root.
    return *root.FindBelow(name)->Get<T>();
}

void Switch(const Object& root, std::string_view name, bool isOn) {
    root.FindBelow(name)->SetActive(isOn);
}

void RequireParts(AssetCheck& check, const Object& root, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) check.Require(root.FindBelow(name), "{} has no \"{}\"", root.name, name);
}

}  // namespace

std::string AreaTitle(int areaIdx) {
    return UpperCase(Format("Area {0:D2}", areaIdx + 1));
}

void UiScenario3d::AreaText::Describe(Type<AreaText>& type) {
    type.Field("name", &AreaText::name);
    type.Field("desc", &AreaText::desc);
}

void UiScenario3d::Describe(Type<UiScenario3d>& type) {
    type.Field("areasRootGo", &UiScenario3d::areasRootGo);
    type.Field("stagesRootGo", &UiScenario3d::stagesRootGo);
    type.Field("img_area", &UiScenario3d::img_area);
    type.Field("txt_areaTitle", &UiScenario3d::txt_areaTitle);
    type.Field("txt_areaName", &UiScenario3d::txt_areaName);
    type.Field("txt_areaDesc", &UiScenario3d::txt_areaDesc);
    type.Field("txt_areaStars", &UiScenario3d::txt_areaStars);
    type.Field("uiStageInfo", &UiScenario3d::uiStageInfo);
    type.Field("areaBtnRoots", &UiScenario3d::areaBtnRoots);
    type.Field("stageBtnRoots", &UiScenario3d::stageBtnRoots);
    type.Field("areaTexts", &UiScenario3d::areaTexts);
    type.Action("OnClick_hide", &UiScenario3d::OnClick_hide);
    type.Action("OnClick_hideStageRoot", &UiScenario3d::OnClick_hideStageRoot);
    type.Action("OnClick_selectFlight", &UiScenario3d::OnClick_selectFlight);
    type.Check(&UiScenario3d::CheckAsset);
}

void UiScenario3d::CheckAsset(AssetCheck& check) const {
    RequireRootBelow(check, *this, areasRootGo.get());
    RequireRootBelow(check, *this, stagesRootGo.get());
    check.Require(std::ssize(areaBtnRoots) >= kOpenAreas && std::ssize(areaTexts) >= kOpenAreas,
                  "each of the {} open areas needs a root and its texts", kOpenAreas);
    // The number must match exactly, since ShowStageRoot numbers the roots in list order and would
    // run into the next area with one too many. Areas may have spare roots, which DrawArea blanks.
    check.Require(std::ssize(stageBtnRoots) == kStagesPerArea, "it needs {} stage roots", kStagesPerArea);
    // Roots past the open areas need these parts too: DrawArea switches them off there before it
    // returns.
    for (const Ref<Object>& area : areaBtnRoots) {
        RequireParts(check, *area,
                     {"btn", "btn_real", "txt_title", "txt_progress", "img_disable", "img_lock", "img_progress"});
    }
    for (const Ref<Object>& stage : stageBtnRoots) RequireParts(check, *stage, {"img_lock", "img_mark"});
    for (const AreaText& texts : areaTexts) {
        RequireTerm(check, texts.name);
        RequireTerm(check, texts.desc);
    }
}

void UiScenario3d::OnCreate() {
    // The rest positions are taken once, before a tween has moved a button. Read later, they could
    // catch a button in mid-drop and shift its place. The order is that of areaBtnRoots, so one
    // index serves both lists.
    for (const Ref<Object>& area : areaBtnRoots) areaBtnStartPos.push_back(RectTransform::Of(*area).anchoredPosition);
    Hide();
}

void UiScenario3d::Show() {
    areasRootGo->SetActive(true);
    const int cleared = User::ins->GetStage();
    for (int areaIdx = 0; areaIdx < std::ssize(areaBtnRoots); ++areaIdx) {
        DropIn(areaIdx);
        DrawArea(areaIdx, cleared);
    }
}

void UiScenario3d::DropIn(int areaIdx) {
    Object& area = *areaBtnRoots[areaIdx];
    // Each button starts a little after the one before it: index 5 waits 5 * 0.02 = 0.1 seconds.
    const float delay = static_cast<float>(areaIdx) * kDropStagger;
    const float restY = areaBtnStartPos[areaIdx].y;
    // Show can be called again while a drop still runs. Its tweens are ended first, or old and new
    // ones would pull at the same values.
    KillTweens(area);
    TweenFade(*area.Get<CanvasGroup>(), 1, kFadeSeconds).From(0.0F).Delay(delay);
    TweenScale(area, Vec3{1}, kDropSeconds).From(Vec3{kDropScale}).Delay(delay);
    // Axis 1 is y. A button resting at y 40 starts at 190 and falls to 40, while the longer fade
    // goes on after it has landed.
    TweenAnchoredAxis(RectTransform::Of(area), 1, restY, kDropSeconds).From(restY + kDropHeight).Delay(delay);
}

void UiScenario3d::DrawArea(int areaIdx, int cleared) {
    const Object& area = *areaBtnRoots[areaIdx];
    const bool exists = areaIdx < kOpenAreas;
    // The division counts finished areas. With 10 stages to an area and 25 cleared, 25 / 10 = 2,
    // so areas 0 to 2 are open and area 3 is locked.
    const bool isLocked = cleared / kStagesPerArea < areaIdx;
    for (const char* name : {"txt_title", "txt_progress", "img_progress"}) Switch(area, name, exists);
    for (const char* name : {"img_disable", "img_lock"}) Switch(area, name, exists && isLocked);

    Button& button = Part<Button>(area, "btn_real");
    button.interactable = exists && !isLocked;
    // Each Show draws the same buttons again. Without clearing, one click would call as many
    // handlers as there were draws. It also comes before the early return, so a root without an
    // area keeps no handler.
    button.clicked.Clear();
    if (!exists) return;
    button.clicked.Subscribe(*this, [this, areaIdx] { ShowStageRoot(areaIdx); });

    // With 25 cleared and 10 to an area, area 1 gives 15, cut to 10; area 2 gives 5; area 3 gives
    // -5, raised to 0.
    const int done = std::clamp(cleared - areaIdx * kStagesPerArea, 0, kStagesPerArea);
    Part<Text>(area, "txt_title").SetText(AreaTitle(areaIdx));
    Part<Text>(area, "txt_progress").SetText(fmt::format("{}/{}", done, kStagesPerArea));
    Part<Image>(area, "img_progress").fillAmount = static_cast<float>(done) / kStagesPerArea;
}

void UiScenario3d::ShowStageRoot(int areaIdx) {
    // The clamp keeps the index inside areaBtnRoots and areaTexts, which are checked to cover the
    // open areas.
    shownArea = std::clamp(areaIdx, 0, kOpenAreas - 1);
    stagesRootGo->SetActive(true);
    DescribeArea(shownArea);
    const int cleared = User::ins->GetStage();
    // Stage indexes run through all areas: at 10 to an area, the roots of area 2 stand for stages
    // 20 to 29.
    int stageIdx = shownArea * kStagesPerArea;
    for (const Ref<Object>& stageRoot : stageBtnRoots) DrawStage(*stageRoot, stageIdx++, cleared);
    // The count of cleared stages is also the index of the next one to play. With 25 cleared,
    // stage 25 gets the mark in area 2, and in area 1 no index matches, so no root is marked.
    MarkStage(cleared);
}

void UiScenario3d::DescribeArea(int areaIdx) {
    img_area->sprite = Part<Image>(*areaBtnRoots[areaIdx], "btn").sprite;
    // A title still being typed is stopped, so that a quick change of area does not leave two
    // tweens writing to one text.
    KillTweens(txt_areaTitle->object());
    TweenText(*txt_areaTitle, AreaTitle(areaIdx), kTypingSeconds);
    txt_areaName->SetTerm(areaTexts[areaIdx].name);
    txt_areaDesc->SetTerm(areaTexts[areaIdx].desc);

    int stars = 0;
    for (int place = 0; place < kStagesPerArea; ++place) {
        stars = Calculate(stars, GameCaculate::Add, User::ins->GetStar(areaIdx * kStagesPerArea + place));
    }
    txt_areaStars->SetText(fmt::format("{}/{}", stars, kStagesPerArea * kStarsPerStage));
}

void UiScenario3d::DrawStage(Object& stageRoot, int stageIdx, int cleared) {
    Switch(stageRoot, "img_lock", cleared < stageIdx);
    stageRoot.GetInChildren<UiStar>()->Set(User::ins->GetStar(stageIdx));
    Button& button = *stageRoot.Get<Button>();
    // This is the exact opposite of the lock's condition, so a stage shows a lock just when it
    // can't be pressed.
    button.interactable = cleared >= stageIdx;
    button.clicked.Clear();
    button.clicked.Subscribe(*this, [this, stageIdx] { ShowStageInfo(stageIdx); });
}

void UiScenario3d::MarkStage(int stageIdx) {
    // It counts in the same way as ShowStageRoot, from the first stage of shownArea, so shownArea
    // must be set before the call. Every root is switched, which also removes an earlier mark.
    int each = shownArea * kStagesPerArea;
    for (const Ref<Object>& stageRoot : stageBtnRoots) Switch(*stageRoot, "img_mark", each++ == stageIdx);
}

// The information is a sheet beside the map, so coming from a battle it brings its own area's map along.
void UiScenario3d::ShowStageInfo(int stageIdx) {
    // Once every open stage is cleared, the next index lies past the end; it then falls back to
    // the last open stage. UiStageInfo::Show does the same clamp for itself, so it gets the index
    // as it came.
    const int openIdx = std::min(stageIdx, Statics::OpenStageCnt - 1);
    const int areaIdx = openIdx / kStagesPerArea;
    // The map is redrawn only if it is closed or shows another area. A click within the open area
    // thus doesn't type the title again.
    if (!stagesRootGo->activeSelf() || areaIdx != shownArea) ShowStageRoot(areaIdx);
    // This comes after ShowStageRoot, which puts the mark on the next stage to play; here it moves
    // to the chosen one.
    MarkStage(openIdx);
    uiStageInfo->Show(stageIdx);
}

void UiScenario3d::Hide() {
    areasRootGo->SetActive(false);
    stagesRootGo->SetActive(false);
}

// Going back closes the sheet along with the stages, then draws the areas anew, with their drop.
void UiScenario3d::Hide_stageRoot() {
    uiStageInfo->Hide();
    stagesRootGo->SetActive(false);
    Show();
}

void UiScenario3d::OnClick_selectFlight() {
    // The open views are noted before Hide, which makes both inactive and would leave nothing to
    // find.
    for (const Ref<Object>& view : {areasRootGo, stagesRootGo}) {
        if (view->activeSelf()) LobbyManager::ins->prevUiObjs.push(view);
    }
    Hide();
    LobbyManager::ins->OnClick_flightSelector();
}

void UIStageStarInfo::Describe(Type<UIStageStarInfo>& type) {
    type.Field("txtTotalStar", &UIStageStarInfo::txtTotalStar);
}

void UIStageStarInfo::OnStart() {
    // The total is read once, when the component starts; nothing in this class writes it again.
    txtTotalStar->SetText(AmountText(User::ins->s.star));
}

}  // namespace vantoria
