#pragma once

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace vantoria {

// The splash scene's way on, for its animation or a tap.
class SplashManager : public Component {
public:
    static void Describe(Type<SplashManager>& type);

    void MoveScene();
};

// Shows the game's version in its text.
class AppVersion : public Component {
public:
    static void Describe(Type<AppVersion>& type);

private:
    void OnStart() override;
};

// Shows the store's own picture in its image.
class PlatformImage : public Component {
public:
    Sprite android, iOS;

    static void Describe(Type<PlatformImage>& type);

private:
    void OnStart() override;
};

// Makes its button throw everything away, the application object too, and load the scene again.
class newReloadGame : public Component {
public:
    static void Describe(Type<newReloadGame>& type);

    void ReloadLevel();

private:
    void OnStart() override;
};

}  // namespace vantoria
