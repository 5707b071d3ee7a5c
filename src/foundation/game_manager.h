#pragma once

#include "engine/scene/binding.h"
#include "engine/scene/component.h"
#include "foundation/settings.h"

namespace vantoria {

inline constexpr const char* kGlobalTemplate = "0_global";
inline constexpr const char* kSplashScene = "0_splash";
inline constexpr const char* kIntroScene = "1_intro";
inline constexpr const char* kLobbyScene = "2_lobby";
inline constexpr const char* kBattleScene = "3_game";

// A screen's or a popup's answer to the back key. The one that was enabled last gets the key.
class BackKeySystem : public Component {
public:
    Binding onBack;

    static void Describe(Type<BackKeySystem>& type);

    void OnBack();
    // Mutes every receiver, as while an advertisement is open.
    static void SetLock(bool locked) { isLock = locked; }

private:
    void OnEnable() override;
    void OnDisable() override;

    static inline bool isLock = false;
};

// The application object, "0_global": it outlives every scene and carries the long-lived managers.
class GameManager : public Component {
public:
    static inline Ref<GameManager> Instance;

    GameSettings gameSettings;
    QuorvelSettings quorvelSettings;
    HostSettings hostSettings;
    GameServiceSettings gameServiceSettings;

    static void Describe(Type<GameManager>& type);

    // The display's own resolution.
    glm::ivec2 originalSize() const;
    // Draws the 3D view at that resolution divided by this.
    void ApplyResolution(float divisor) const;

    void OnBack();
    void AddBackKeySystem(BackKeySystem& receiver);
    void RemoveBackKeySystem(BackKeySystem& receiver);

    void GameQuit();
    // Starts the game afresh, with new managers.
    void MoveSplash();

private:
    void OnCreate() override;
    void OnUpdate() override;

    std::vector<Ref<BackKeySystem>> backKeySystems;
};

}  // namespace vantoria
