#include "data/save_notice.h"

#include "engine/assets/localization.h"
#include "engine/core/time.h"
#include "engine/device/preferences.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "foundation/game_manager.h"
#include "foundation/vantoria_event.h"
#include "foundation/widgets/notices.h"
#include "foundation/widgets/toast_stack.h"
#include "foundation/widgets/ui_popup.h"

namespace vantoria {
namespace {

// The grants at the end of a battle come one after the other; they are one moment.
constexpr double kSecondsBetweenReminders = 5;

const char* TermOf(Preferences::Failure failure) {
    using enum Preferences::Failure;
    switch (failure) {
        case NoSpace: return "SaveFailedMsg";
        case NotAllowed: return "SaveFailedDeniedMsg";
        case InTheWay: return "SaveFailedBlockedMsg";
        case InUse: return "SaveFailedInUseMsg";
        default: return "SaveFailedDiskMsg";
    }
}

}  // namespace

void SaveNotice::Describe(Type<SaveNotice>&) {}

void SaveNotice::OnCreate() {
    Preferences::Get().onSaveFailed.Subscribe(*this, [this] { hasWriteFailed = true; });
    // Money changes hands when a purchase is paid or delivered, and when a battle pays its rewards.
    VantoriaEvent::OnMoneyChanged.Subscribe(*this, [this] { isReminderDue = true; });
}

void SaveNotice::OnUpdate() {
    // The first two scenes go on by themselves, and would take a notice with them before it was read.
    const World& world = World::Get();
    if (world.sceneName() == kSplashScene || world.sceneName() == kIntroScene || world.isLoadingScene()) return;
    if (std::exchange(lastScene, world.sceneName()) == kBattleScene && lastScene == kLobbyScene) isReminderDue = true;

    const bool wasDamaged = Preferences::Get().recovery() != Preferences::Recovery::None;
    if (wasDamaged && UiPopupManager::ins && world.sceneName() == kLobbyScene) TellOfDamage();
    if (!UISequentialManager::ins) return;
    const bool isFailing = Preferences::Get().failure() != Preferences::Failure::None;
    const bool isReminder = std::exchange(isReminderDue, false) && isFailing &&
                            Time::unscaledTime() >= lastToldTime + kSecondsBetweenReminders;
    if (std::exchange(hasWriteFailed, false) || isReminder) TellOfFailure();
}

void SaveNotice::TellOfDamage() {
    const bool isRestored = Preferences::Get().recovery() == Preferences::Recovery::FromBackup;
    Preferences::Get().AcknowledgeRecovery();
    UiPopupManager::ins->ShowPopup(
        UiPopupManager::Type::Alert,
        {.title = Translate("SaveNoticeTitle"), .desc = Translate(isRestored ? "SaveRestoredMsg" : "SaveLostMsg")});
}

void SaveNotice::TellOfFailure() {
    if (Preferences::Get().failure() == Preferences::Failure::None) return;  // It has worked since.
    lastToldTime = Time::unscaledTime();
    ShowToastOf(TermOf(Preferences::Get().failure()));
}

}  // namespace vantoria
