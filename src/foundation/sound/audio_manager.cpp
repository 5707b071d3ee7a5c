/*
 * Plays fixed cues, music and an ambient loop through three audio sources. The cue methods, also
 * registered as actions, end in one-shot plays on as_sfx, so cues can overlap and share its volume
 * and pitch. Music and ambience each have a source of their own, whose clip SetBgm and SetAmbient
 * replace.
 */
#include "foundation/sound/audio_manager.h"

#include "engine/scene/type.h"

namespace vantoria {

void AudioManager::Describe(Type<AudioManager>& type) {
    type.Field("as_sfx", &AudioManager::as_sfx);
    type.Field("as_bgm", &AudioManager::as_bgm);
    type.Field("as_ambient", &AudioManager::as_ambient);
    type.Field("sc_battleBgm", &AudioManager::sc_battleBgm);
    type.Field("ac_successBgm", &AudioManager::ac_successBgm);
    type.Field("ac_failBgm", &AudioManager::ac_failBgm);
    type.Field("ac_btn", &AudioManager::ac_btn);
    type.Field("ac_good", &AudioManager::ac_good);
    type.Field("ac_error", &AudioManager::ac_error);
    type.Field("ac_showPopup", &AudioManager::ac_showPopup);
    type.Field("ac_alert", &AudioManager::ac_alert);
    type.Field("ac_countDown", &AudioManager::ac_countDown);
    type.Field("ac_respawn", &AudioManager::ac_respawn);
    type.Field("ac_show", &AudioManager::ac_show);
    type.Field("ac_show2", &AudioManager::ac_show2);
    type.Field("ac_dialogue", &AudioManager::ac_dialogue);
    type.Field("ac_get", &AudioManager::ac_get);
    type.Field("ac_clear", &AudioManager::ac_clear);
    type.Field("ac_fail", &AudioManager::ac_fail);
    type.Action("Click", &AudioManager::Click);
    type.Action("ClickGoods", &AudioManager::ClickGoods);
    type.Action("ShowPopup", &AudioManager::ShowPopup);
    type.Action("Error", &AudioManager::Error);
    type.Action("CountDown", &AudioManager::CountDown);
    type.Action("Respawn", &AudioManager::Respawn);
    type.Action("ShowUI", &AudioManager::ShowUI);
    type.Action("Show2UI", &AudioManager::Show2UI);
    type.Action("GetReward", &AudioManager::GetReward);
    type.Action("GameClear", &AudioManager::GameClear);
    type.Action("GameFail", &AudioManager::GameFail);
    type.Action("ShowDialogue", &AudioManager::ShowDialogue);
    type.Check(&AudioManager::CheckAsset);
}

void AudioManager::CheckAsset(AssetCheck& check) const {
    // Stops here when a source is missing, because the next check reads through as_bgm.
    if (!check.Require(as_sfx && as_bgm && as_ambient, "all three sources must be set")) return;
    check.Require(as_bgm->group == MixerGroup::Bgm, "as_bgm must be in the group Bgm, or the music option misses it");
}

void AudioManager::OnCreate() {
    // The first instance created is the shared one; a later one leaves it in place.
    if (!ins) ins = this;
}

void AudioManager::Play(const AudioClip& clip) {
    as_sfx->PlayOneShot(clip);
}

void AudioManager::Play(const AudioClip& clip, float volume, float pitch) {
    // Both are written to the shared source, so after a call with pitch 1.2 a plain Click also
    // plays at 1.2.
    as_sfx->volume = volume;
    as_sfx->pitch = pitch;
    Play(clip);
}

void AudioManager::SetBgm(const AudioClip& clip, float volume) {
    // Music that is already playing carries on; other music makes way.
    if (clip != as_bgm->clip) as_bgm->Stop();
    as_bgm->clip = clip;
    // When the same clip is still playing, the new volume is the only change heard.
    as_bgm->volume = volume;
    as_bgm->SetEnabled(static_cast<bool>(clip));
    // New music starts here, since the Stop above ended the old; the same clip starts again if it
    // had finished.
    if (!as_bgm->isPlaying()) as_bgm->Play();
}

void AudioManager::SetAmbient(const AudioClip& clip) {
    // Unlike the music, the loop starts again even when the clip is the same.
    as_ambient->Stop();
    as_ambient->clip = clip;
    as_ambient->SetEnabled(static_cast<bool>(clip));
    as_ambient->Play();
}

}  // namespace vantoria
