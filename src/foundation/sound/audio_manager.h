#pragma once

#include "engine/audio/audio_source.h"

namespace vantoria {

// The game's fixed sound cues. It lives on the persistent application object.
class AudioManager : public Component {
public:
    static inline Ref<AudioManager> ins;

    Ref<AudioSource> as_sfx, as_bgm, as_ambient;
    AudioClip sc_battleBgm, ac_successBgm, ac_failBgm;
    AudioClip ac_btn, ac_good, ac_error, ac_showPopup, ac_alert, ac_countDown, ac_respawn;
    AudioClip ac_show, ac_show2, ac_dialogue, ac_get, ac_clear, ac_fail;

    static void Describe(Type<AudioManager>& type);

    void Click() { Play(ac_btn); }
    void ClickGoods() { Play(ac_good); }
    void ShowPopup() { Play(ac_showPopup); }
    void Error() { Play(ac_error); }
    void CountDown() { Play(ac_countDown); }
    void Respawn() { Play(ac_respawn); }
    void ShowUI() { Play(ac_show); }
    void Show2UI() { Play(ac_show2); }
    void GetReward() { Play(ac_get); }
    void GameClear() { Play(ac_clear); }
    void GameFail() { Play(ac_fail); }
    void ShowDialogue() { Play(ac_dialogue); }

    // Once, over whatever is playing.
    void Play(const AudioClip& clip);
    // The volume and the pitch stay for later cues.
    void Play(const AudioClip& clip, float volume, float pitch);
    // No clip stops the music, or the ambient loop.
    void SetBgm(const AudioClip& clip, float volume);
    void SetAmbient(const AudioClip& clip);

private:
    void OnCreate() override;
    void CheckAsset(AssetCheck& check) const;
};

}  // namespace vantoria
