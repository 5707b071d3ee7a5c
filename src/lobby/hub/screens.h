#pragma once

#include "engine/scene/component.h"

namespace vantoria {

class Text;

// A screen that is shown and hidden by switching its root.
class LobbyScreen : public Component {
public:
    Ref<Object> root;

    static void Describe(Type<LobbyScreen>& type);

    void Show() { root->SetActive(true); }
    void Hide() { root->SetActive(false); }

private:
    void CheckAsset(AssetCheck& check) const;
};

// The first screen, from which all the others are reached.
class UIMain : public LobbyScreen {
public:
    Ref<Text> txtBestScore;  // Of time attack.

    static void Describe(Type<UIMain>& type);

    void ShowAchievement();
    void ShowLeaderboard();

private:
    void OnStart() override;
};

class UIMode : public LobbyScreen {};

// The hangar: the plane list, and what the plane on show carries.
class UIFlightInfo : public LobbyScreen {};

// Two panels that buttons switch.
class UiManage : public Component {
public:
    static inline Ref<UiManage> ins;

    Ref<Object> beforeFlight, Maximum;

    static void Describe(Type<UiManage>& type);

    void OnbeforeFlight() { beforeFlight->SetActive(true); }
    void OffbeforeFlight() { beforeFlight->SetActive(false); }
    void OnMaximum() { Maximum->SetActive(true); }
    void OffMaximum() { Maximum->SetActive(false); }

private:
    void OnCreate() override { ins = this; }
};

}  // namespace vantoria
