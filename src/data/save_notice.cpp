#include "data/save_notice.h"

#include "engine/assets/localization.h"
#include "engine/device/preferences.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "foundation/game_manager.h"
#include "foundation/widgets/notices.h"
#include "foundation/widgets/toast_stack.h"
#include "foundation/widgets/ui_popup.h"

namespace vantoria {

void SaveNotice::Describe(Type<SaveNotice>&) {}

void SaveNotice::OnCreate() {
    Preferences::Get().onSaveFailed.Subscribe(*this, [this] { hasWriteFailed = true; });
}

void SaveNotice::OnUpdate() {
    // The first two scenes go on by themselves, and would take a notice with them before it was read.
    const World& world = World::Get();
    if (world.sceneName() == kSplashScene || world.sceneName() == kIntroScene || world.isLoadingScene()) return;

    const bool wasDamaged = Preferences::Get().recovery() != Preferences::Recovery::None;
    if (wasDamaged && UiPopupManager::ins && world.sceneName() == kLobbyScene) TellOfDamage();
    if (UISequentialManager::ins && std::exchange(hasWriteFailed, false)) ShowToastOf("SaveFailedMsg");
}

void SaveNotice::TellOfDamage() {
    const bool isRestored = Preferences::Get().recovery() == Preferences::Recovery::FromBackup;
    Preferences::Get().AcknowledgeRecovery();
    UiPopupManager::ins->ShowPopup(
        UiPopupManager::Type::Alert,
        {.title = Translate("SaveNoticeTitle"), .desc = Translate(isRestored ? "SaveRestoredMsg" : "SaveLostMsg")});
}

}  // namespace vantoria
