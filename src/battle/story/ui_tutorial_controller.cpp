/*
 * Shows the help pages in a popup, one picture at a time with a caption and a page count. The
 * pages are whatever pictures the folder holds, and each caption's term is derived from its
 * picture's name, so a new picture needs a matching term. Opening the popup loads the pages if
 * need be and goes back to the first.
 */
#include "battle/story/ui_tutorial_controller.h"

#include "battle/story/control_terms.h"
#include "engine/assets/assets.h"
#include "engine/assets/localization.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vantoria {
namespace {

std::vector<Sprite> LoadPages() {
    std::vector<Sprite> pages;
    for (const std::filesystem::path file : Assets::Get().List("sprites/TutorialPopup", ".png")) {
        pages.push_back(Sprite::Named("TutorialPopup/" + file.stem().string()));
    }
    return pages;
}

std::string CaptionTerm(const Sprite& page) {
    // Folder and extension are dropped: a page named "TutorialPopup/Aim" has the caption term
    // "HelpPage_Aim".
    return "HelpPage_" + std::filesystem::path(page.name()).stem().string();
}

}  // namespace

void UiTutorialController::Describe(Type<UiTutorialController>& type) {
    type.Field("tutorialImamge", &UiTutorialController::tutorialImamge);
    type.Field("txtCaption", &UiTutorialController::txtCaption);
    type.Field("txtPage", &UiTutorialController::txtPage);
    type.Field("popContent", &UiTutorialController::popContent);
    type.Field("bgImg", &UiTutorialController::bgImg);
    type.Action("OnClickTutorialButton", &UiTutorialController::OnClickTutorialButton);
    type.Action("OnExitTutorialButton", &UiTutorialController::OnExitTutorialButton);
    type.Action("PrevButtonFunc", &UiTutorialController::PrevButtonFunc);
    type.Action("NextButtonFunc", &UiTutorialController::NextButtonFunc);
    type.Check(&UiTutorialController::CheckAsset);
}

void UiTutorialController::CheckAsset(AssetCheck& check) const {
    // Lists the pages afresh, as the member stays empty until the popup is first opened.
    for (const Sprite& page : LoadPages()) RequireTerm(check, CaptionTerm(page));
}

void UiTutorialController::Init() {
    // Pages once loaded are kept for later openings.
    if (loadTutorialImage.empty()) loadTutorialImage = LoadPages();
    ShowPage(0);
}

void UiTutorialController::OnClickTutorialButton() {
    // The first page is set before the popup appears, so the page left open last time does not
    // show.
    Init();
    ShowPopup(true);
}

void UiTutorialController::ShowPopup(bool isOn) {
    bgImg->SetActive(isOn);
    popContent->SetActive(isOn);
}

void UiTutorialController::ShowPage(int page) {
    const auto count = static_cast<int>(loadTutorialImage.size());
    // With no pages the upper bound below would be -1, less than the lower one, which std::clamp
    // does not allow.
    if (count == 0) return;
    // Page numbers past either end stop there: of five pages, 5 gives index 4, shown as "5 / 5",
    // and -1 gives index 0.
    tutorialIdx = std::clamp(page, 0, count - 1);
    tutorialImamge->sprite = loadTutorialImage[tutorialIdx];
    txtCaption->SetTerm(TermForControls(CaptionTerm(tutorialImamge->sprite)));
    txtPage->SetText(fmt::format("{} / {}", tutorialIdx + 1, count));
}

}  // namespace vantoria
