/*
 * Turns the enabling of an element, or a tap on it, into one call on the shared AudioManager that
 * the field type chooses, and does nothing while AudioManager::ins is null.
 */
#include "foundation/sound/ui_sound.h"

#include "engine/scene/type.h"
#include "foundation/sound/audio_manager.h"

namespace vantoria {

void UiSound::Describe(vantoria::Type<UiSound>& description) {
    description.Field("type", &UiSound::type);
}

void UiSound::OnEnable() {
    if (!AudioManager::ins) return;
    if (type == Type::Show) AudioManager::ins->ShowUI();
    if (type == Type::Get) AudioManager::ins->GetReward();
    if (type == Type::Show2) AudioManager::ins->Show2UI();
}

void UiSound::OnPointerClick(const PointerEvent&) {
    if (type == Type::Click && AudioManager::ins) AudioManager::ins->Click();
}

}  // namespace vantoria
