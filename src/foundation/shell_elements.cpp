/*
 * Small components for the screens around the game. One starts loading the intro scene, two fill a
 * text or an image on their own object when they start, and the last reloads the current scene
 * from a button or a named action. A missing text, image or button is passed over.
 */
#include "foundation/shell_elements.h"

#include "engine/device/device.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/game_manager.h"

namespace vantoria {

void SplashManager::Describe(Type<SplashManager>& type) {
    type.Action("MoveScene", &SplashManager::MoveScene);
}

void SplashManager::MoveScene() {
    // A second call during the load does nothing, so two loads do not run together.
    if (!World::Get().isLoadingScene()) World::Get().LoadSceneAsync(kIntroScene);
}

void AppVersion::Describe(Type<AppVersion>&) {}

void AppVersion::OnStart() {
    if (Text* text = object().Get<Text>()) text->SetText("v" + Device::version());
}

void PlatformImage::Describe(Type<PlatformImage>& type) {
    type.Field("android", &PlatformImage::android);
    type.Field("iOS", &PlatformImage::iOS);
}

void PlatformImage::OnStart() {
    if (Image* image = object().Get<Image>()) image->sprite = android;
}

void newReloadGame::Describe(Type<newReloadGame>& type) {
    type.Action("ReloadLevel", &newReloadGame::ReloadLevel);
}

void newReloadGame::OnStart() {
    if (Button* button = object().Get<Button>()) button->clicked.Subscribe(*this, &newReloadGame::ReloadLevel);
}

void newReloadGame::ReloadLevel() {
    World& world = World::Get();
    // Persistent objects would outlive a scene load, so active roots are destroyed first.
    for (Object* root : world.roots()) {
        if (root->isActive()) root->Destroy();
    }
    world.LoadScene(world.sceneName());
}

}  // namespace vantoria
