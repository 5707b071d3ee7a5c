/*
 * Declares the options screen, whose handlers are bound by name in Describe and share one loading
 * cover and one saved record. OnCreate hides what is not yet known, OnStart fills the controls,
 * and every enabling refreshes the account buttons.
 */
#pragma once

#include "data/save_records.h"
#include "lobby/hub/screens.h"

namespace vantoria {

class Dropdown;
class Slider;
class Toggle;
class UIGDPR;
class UIHelp;
class UISupport;

// Language, picture and sound, the player's account, and the ways to help. Its start is what applies a saved mute.
class UiOption : public LobbyScreen {
public:
    using S = OptionRecord;

    Ref<Object> rootLoading;
    Ref<UIGDPR> uiGDPR;
    Ref<UISupport> uiSupport;
    Ref<UIHelp> uiHelp;
    Ref<Dropdown> drop_lang, drop_Res;
    Ref<Slider> sld_resolution;
    Ref<Toggle> tgl_bgm, tgl_sfx;
    Ref<Text> txtUserId;
    Ref<Object> btnGDPR, btnGPGSLogin, btnGPGSLogout, rootCloud;

    static void Describe(Type<UiOption>& type);

    void Show();
    void Hide();

    void OnToggle_toggleBgm(bool on);
    void OnToggle_toggleSfx(bool on);
    void OnValChanged_language(int i);
    void OnValChanged_Res(int i);
    void OnChangeSlider(float v);

    void OnClickUserIdCopy();
    void OnClickGDPR();
    void OnClickFanPage();
    void OnClickHelp();
    void OnClickSupport();
    void OnClickSocialLogin();
    void OnClickSocialLogout();
    void OnClickSaveCloud();
    void OnClickLoadCloud();

private:
    void OnCreate() override;
    void OnEnable() override { ShowAccount(); }
    void OnStart() override;
    // Lets the asset check report a screen that would not start with the scene.
    void CheckStart(AssetCheck& check) const;

    void SetUpLanguages();
    void SetUpPicture();
    void SetUpSound();
    void ShowAccount();
    void SaveCloud();
    void LoadCloud();
    // Closes a wait that a login, save or load opened with rootLoading, and tells how it went.
    void EndWait(bool isSuccess);

    // False until OnStart has filled the controls; while false, a language change is ignored.
    bool isInited = false;
};

}  // namespace vantoria
