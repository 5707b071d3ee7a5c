/*
 * Sets up the application object, polls the back key and passes it to one receiver. The first
 * GameManager to be created becomes Instance and persists; a later one destroys itself. Receivers
 * list themselves with Instance while they are enabled, so the list's order is the order of
 * enabling. Each frame OnUpdate looks for Escape, OnBack picks the last entry, and that receiver
 * invokes its binding unless the static lock is set.
 */
#include "foundation/game_manager.h"

#include "engine/audio/audio.h"
#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "foundation/statics.h"

namespace vantoria {
namespace {

#ifdef _WIN32
constexpr float kMasterVolume = 0.1F;
#else
constexpr float kMasterVolume = 1;
#endif
constexpr int kFrameRate = 60;

}  // namespace

void BackKeySystem::Describe(Type<BackKeySystem>& type) {
    type.Field("onBack", &BackKeySystem::onBack);
    type.Action("OnBack", &BackKeySystem::OnBack);
}

void BackKeySystem::OnBack() {
    if (!isLock) onBack.Invoke();
}

void BackKeySystem::OnEnable() {
    if (GameManager::Instance) GameManager::Instance->AddBackKeySystem(*this);
}

void BackKeySystem::OnDisable() {
    if (GameManager::Instance) GameManager::Instance->RemoveBackKeySystem(*this);
}

void GameManager::Describe(Type<GameManager>& type) {
    type.Field("gameSettings", &GameManager::gameSettings);
    type.Field("quorvelSettings", &GameManager::quorvelSettings);
    type.Field("hostSettings", &GameManager::hostSettings);
    type.Field("gameServiceSettings", &GameManager::gameServiceSettings);
}

void GameManager::OnCreate() {
    if (Instance) {
        object().Destroy();
    } else {
        Instance = this;
        object().MakePersistent();
        // No advertisement of an earlier application object can still be open.
        BackKeySystem::SetLock(false);
    }
    // This part runs for a duplicate as well, so creating one sets the volume back to
    // kMasterVolume.
    Statics::volume = kMasterVolume;
    Audio::Get().SetMasterVolume(Statics::volume);
    Screen::Get().neverSleeps = true;
    Screen::Get().targetFrameRate = kFrameRate;
}

void GameManager::OnUpdate() {
    // While the player types, the key only ends that.
    if (Input::Get().IsKeyDown("Escape") && !Input::Get().wantsText) OnBack();
}

glm::ivec2 GameManager::originalSize() const {
    return Screen::Get().nativeResolution();
}

void GameManager::ApplyResolution(float divisor) const {
    // A divisor below 1 counts as 1, so the view is never larger than the display, and zero can't
    // divide. On a 1920 x 1080 display, 1.5 gives 1280 x 720 and 0.5 gives 1920 x 1080.
    const glm::ivec2 resolution = Vec2(originalSize()) / std::max(divisor, 1.0F);
    Screen::Get().SetResolution(resolution.x, resolution.y);
}

void GameManager::OnBack() {
    if (!backKeySystems.empty() && backKeySystems.back()) backKeySystems.back()->OnBack();
}

void GameManager::AddBackKeySystem(BackKeySystem& receiver) {
    // A receiver that is already listed keeps its place. To come to the front of the queue for the
    // key it has to be removed and added again, as disabling and enabling it does.
    const bool isListed = std::ranges::count(backKeySystems, &receiver, &Ref<BackKeySystem>::get) > 0;
    if (!isListed) backKeySystems.emplace_back(receiver);
}

void GameManager::RemoveBackKeySystem(BackKeySystem& receiver) {
    // Entries whose receiver no longer exists go too, so that none is left at the end of the list,
    // where OnBack looks.
    std::erase_if(backKeySystems, [&](const Ref<BackKeySystem>& each) { return !each || each == &receiver; });
}

void GameManager::GameQuit() {
    Device::Get().Quit();
    object().Destroy();
}

// The scene is replaced before the next frame, so none of its screens runs without the managers.
void GameManager::MoveSplash() {
    object().Destroy();
    World::Get().LoadScene(kSplashScene);
}

}  // namespace vantoria
