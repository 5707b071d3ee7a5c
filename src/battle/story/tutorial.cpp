/*
 * Runs tutorials step by step and decides which of them to create. A controller or other caller
 * asks the manager, which creates a tutorial unless the save lists it as ended or it is already
 * up. The tutorial then stops the clock if isPause is set, shows one step for each accepted Next,
 * and on the call after the last step records itself and restarts the clock.
 */
#include "battle/story/tutorial.h"

#include "battle/story/control_terms.h"
#include "battle/story/story_clock.h"
#include "data/user.h"
#include "engine/assets/localization.h"
#include "engine/assets/templates.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"

namespace vantoria {
namespace {

// So that a finger that was busy with the game does not tap a step away unread.
constexpr float kLeastStepSeconds = 1;

}  // namespace

void TutorialStep::Describe(Type<TutorialStep>& type) {
    type.Field("activeObjects", &TutorialStep::activeObjects);
    type.Field("trTarget", &TutorialStep::trTarget);
    type.Field("msg", &TutorialStep::msg);
}

void Tutorial::Describe(Type<Tutorial>& type) {
    type.Field("rootObject", &Tutorial::rootObject);
    type.Field("rootMsg", &Tutorial::rootMsg);
    type.Field("localizeMsg", &Tutorial::localizeMsg);
    type.Field("tutorialSteps", &Tutorial::tutorialSteps);
    type.Field("isPause", &Tutorial::isPause);
    type.Action("Next", &Tutorial::Next);
    type.Check(&Tutorial::CheckAsset);
}

void Tutorial::CheckAsset(AssetCheck& check) const {
    for (const TutorialStep& step : tutorialSteps) RequireTerm(check, step.msg);
}

void Tutorial::OnCreate() {
    // One marker serves all the steps. Show moves it from target to target.
    objTarget = Templates::Get().Load("Tutorial/imgTarget").InstantiateInactive(&object());
}

void Tutorial::OnStart() {
    if (isPause) SetClock(0);
    Next();
}

void Tutorial::Next() {
    // Takes the lock and tests it in one go. Show has it released after a second, but at the end
    // it stays taken, so further taps cannot end the tutorial twice.
    if (std::exchange(isLock, true)) return;
    for (Object* child : rootObject->children()) child->SetActive(false);
    rootMsg->SetActive(false);
    // With two steps, the first two accepted calls show them and the third ends the tutorial.
    if (stepsShown == tutorialSteps.size()) return End();
    Show(tutorialSteps[stepsShown++]);
}

void Tutorial::Show(const TutorialStep& step) {
    for (const Ref<Object>& each : step.activeObjects) each->SetActive(true);
    objTarget->SetActive(false);
    if (step.trTarget) {
        objTarget->SetParent(step.trTarget.get(), Keep::LocalPose);
        objTarget->SetActive(true);
    }
    // A step without a message leaves the box hidden, as Next has just switched it off.
    if (!step.msg.empty()) {
        localizeMsg->SetTerm(TermForControls(step.msg));
        rootMsg->SetActive(true);
    }
    Run(ILock(kLeastStepSeconds));
}

Routine Tutorial::ILock(float delay) {
    // Real time, because the game clock usually stands at zero here and a scaled wait would not
    // finish.
    co_await RealSeconds{delay};
    isLock = false;
}

// The callback comes last: it may start a boss's introduction, which stops the clock again.
void Tutorial::End() {
    // The name saved here is the one that the manager looks up, so an instance must bear its
    // tutorial's id.
    User::ins->AddEndTutorial({object().name});
    SetClock(1);
    object().SetActive(false);
    // The shared slot is emptied before the call, so the callback can set one for the next
    // tutorial.
    if (const EndCallback callback = std::exchange(OnEndTutorial, {}); callback.owner) callback.call();
}

void TutorialManager::OnCreate() {
    // The first manager stays in charge, and a later one removes itself.
    if (ins) return object().Destroy();
    ins = this;
}

bool TutorialManager::IsShowing(std::string_view id) const {
    const Object* shown = object().Find(id);
    // A finished tutorial is only switched off, so being found is not enough.
    return shown && shown->activeSelf();
}

void TutorialManager::Show(const std::string& id) {
    if (User::ins->HasEndedTutorial(id) || IsShowing(id)) return;
    Templates::Get().Load("Tutorial/" + id).Instantiate(&object());
}

void TutorialManager::Show(std::span<const Ref<Tutorial>> tutorials) {
    const auto isUnfinished = [](const Ref<Tutorial>& each) {
        return !User::ins->HasEndedTutorial(each->object().name);
    };
    const auto first = std::ranges::find_if(tutorials, isUnfinished);
    // If the first unfinished one is already up, nothing is created: the search does not move on
    // to the one after it.
    if (first != tutorials.end() && !IsShowing((*first)->object().name)) (*first)->object().Instantiate(&object());
}

void TutorialController::Describe(Type<TutorialController>& type) {
    type.Field("tutorials", &TutorialController::tutorials);
}

void TutorialController::OnEnable() {
    if (TutorialManager::ins) TutorialManager::ins->Show(tutorials);
}

}  // namespace vantoria
