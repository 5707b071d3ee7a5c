/*
 * Declares the component that shows the player's plane and the stage's progress. Values are pushed
 * in through public Update, Toggle and Show methods, some of them handlers of plane or stage
 * events, and the component keeps widgets, tweens and the bound plane but no copy of the score or
 * counts.
 */
#pragma once

#include "battle/stage/stage.h"
#include "data/rewardable.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"

namespace vantoria {

class AudioSource;
class Flight;
class GetScore;
class Image;
class Text;
class UiBuffOverlay;
class UiImage;
class UiImageNumberItem;
class UiVNTSequential;

// The display's gauges of the player's plane, the counters of the stage's progress, and the feed of rewards.
class HudGauges : public Component {
public:
    static void Describe(Type<HudGauges>& type);

    // Follows the plane's hit points and boost from now on.
    void Bind(Flight& flight);

    // A negative delta means damage and sets off the hit effects.
    void UpdateHp(Actor& actor, float current, float max, float delta);
    void UpdateBoost(Actor& actor, float current, float max);
    void UpdateMissileWarning(float dt);
    void ShowSpeed();

    void OnStageLoaded(Stage& stage);
    // The step may be null when there is no current goal.
    void UpdateScore(int score, const Stage::Step* step);
    void GetScore(int score);
    void RevelScoreTarget(Object& target, float multi);
    void ToggleLeftTime(bool isOn);
    void UpdateLeftTime(float leftSec);
    void AddTime(float time);
    void LeftTimeAdded();
    void ToggleLeftTarget(bool isOn);
    void UpdateLeftTarget(int left, int total);
    void ToggleKill(bool isOn);
    void UpdateKill(int total);
    void UpdateObjectiveText(std::string_view text);
    void ShowObjectiveCount(bool isOn);
    void UpdateObjectiveCount(int done, int total);
    void GetReward(const Rewardable::Q& rQ);

    Ref<UiBuffOverlay> uiBuffOverlay;

private:
    void OnCreate() override;
    void ListenToStage();
    void ShowDamage();

    // Empty until Bind. ShowSpeed and UpdateMissileWarning use it unchecked.
    Ref<Flight> localV;
    Ref<Image> img_hp, img_boost;
    Ref<Text> txt_hp, txt_boost, txt_speed;
    Ref<UiImage> uiImg_missile;
    Ref<AudioSource> aSource;
    AudioClip ac_missile;
    Random scatter;
    Ref<Object> bulletHoleP, bulletHoleRoot, objective_OBJ;
    Ref<Text> txt_objective, txt_objectiveCount;
    Ref<UiImageNumberItem> uiNumber_leftT, uiNumber_leftTarget, uiNumber_totlaTarget, uiNumber_score,
        uiNumber_scoreTarget, uiNumber_kill;
    // Qualified because the method GetScore hides the class of the same name inside this class.
    Ref<vantoria::GetScore> uiGetScore;
    Ref<UiVNTSequential> uiItemSequential;
    Vec3 endScaleScore{1};
    // Kept so that a running blink or pop can be ended before the next one starts.
    Tween timeBlink, timePop;
};

}  // namespace vantoria
