#pragma once

#include <array>

#include "battle/hud/mark.h"
#include "battle/stage/stage.h"
#include "data/rewardable.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"

namespace vantoria {

class Animator;
class AudioSource;
class Camera;
class Flight;
class GetScore;
class RewardableBtn;
class UICrewInfo;
class UITargetInfo;
class UIWave;
class UIWaveInfo;
class UiBuffOverlay;
class UiImage;
class UiImageNumberItem;
class UiText;
class UiVNTSequential;
class Vehicle;
class VehiclePartWeapon;
struct DmgInfo;
enum class LockOnType;

// The display over the battle. It also knows who is on which side, as every actor signs in here for its mark.
// Its subjects have a file each: hud_marks, hud_targeting, hud_gauges and hud_buttons.
class UiHud : public Component {
public:
    using Button = HudButton;

    // What shows the weapon that is on one of the two fire buttons.
    struct FireButton {
        Ref<Text> txt_btnTitle, txt_btnQunatity;
        Ref<Image> img_btnIcon, img_btnQunatity, img_btnCool;

        static void Describe(Type<FireButton>& type);
    };

    static inline Ref<UiHud> ins;

    static void Describe(Type<UiHud>& type);

    // Binds the display to the player's plane. Until then it stands still.
    void OnCreateLocalFlight(Flight& flight);
    void Reset();
    Ref<Flight> localV;
    std::vector<Ref<VehiclePartWeapon>> weapons;  // The player's.

    // Marks and sides. A kind without an icon row gets no mark, and so cannot be targeted.
    Mark* AddMark(Mark::Type type, Object& tr, Actor* actor, bool isEnemy, bool isBoss, bool showMark,
                  std::string_view name);
    void RemoveMark(const Actor& actor);
    Mark* FindMark(const Actor& actor) const;
    const MarkIcon* FindIcon(Mark::Type type) const;
    // The nearest enemy of the searcher's side that is nearer than `dist`. Kind None stands for any.
    Actor* GetClosetEnemy(const Object& searcher, float dist, Mark::Type markType) const;
    void OnActorDestoyed(Actor& actor, const DmgInfo* d);
    std::vector<std::unique_ptr<Mark>> marks;
    std::vector<Ref<Vehicle>> allVehicles;
    std::vector<Ref<Actor>> collectableItems;

    // Targeting.
    Mark* GetFrontEnemyMark() const;
    void OnClick_setTarget();
    void ToggleCrossHair(bool isOn);
    void OnEnemyHit(Actor& actor, const DmgInfo& d);
    Ref<Mark> trackingMark;
    std::unique_ptr<Mark> removedTrackingMark;  // The tracked one after its removal, until another is tracked.
    LockOnType lockOnType{};
    float accuracyFactor = 0;  // The chance that the player's shots home in.
    float lockOnRatio = 0;     // Guided weapons fire from 1 on.
    Ref<Actor> attackedActor;
    Ref<Object> hitMarkRt;

    // Gauges, counters and notices.
    void UpdateHp(Actor& actor, float current, float max, float delta);
    void UpdateBoost(Actor& actor, float current, float max);
    void OnStageLoaded(Stage& stage);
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
    void GetReward(const Rewardable::Q& rQ);
    void GetItem(const Rewardable::Q& rQ) { GetReward(rQ); }
    void ShowTutorial(const std::string& tutorialId);
    Ref<Text> txt_objective, txt_objectiveCount;
    Ref<UiImageNumberItem> uiNumber_scoreTarget;
    Ref<vantoria::GetScore> uiGetScore;
    Ref<UiBuffOverlay> uiBuffOverlay;

    // Time attack.
    void ShowWaveInfo();
    void UpdateTimeAttackReward();
    void StartWave(int wave);
    void NextStepTime(int time);
    void ShowCrewInfo();

    // Buttons.
    void OnPress_boost(bool isOn);
    void OnPress_break(bool isOn);
    void OnPress_weapon0(bool isOn);
    void OnPress_weapon1(bool isOn);
    void OnPress_flapBreak();
    void OnClick_evade();
    void OnClick_consumable0() {}
    void OnClick_consumable1();
    std::array<FireButton, 2> fireButtons;  // For Weapon0 and Weapon1.

private:
    static void DescribeMarks(Type<UiHud>& type);
    static void DescribeTargeting(Type<UiHud>& type);
    static void DescribeGauges(Type<UiHud>& type);
    static void DescribeButtons(Type<UiHud>& type);
    void OnCreate() override;
    void OnLateUpdate() override;
    void CheckAsset(AssetCheck& check) const;

    void Enlist(Mark& mark, bool isEnemy);
    void RemoveMarks(const std::function<bool(const Mark&)>& isDone);
    void Forget(Mark& mark);
    void UpdateMarks(float dt);

    void UpdateAutoTargeting(float dt);
    void Track(Mark& mark);
    void DropTarget();
    void UpdateTracking(float dt);
    void ShowAccuracy();
    void UpdateLockOn(float dt);

    void UpdateMissileWarning(float dt);
    void ShowSpeed();
    void ShowDamage();

    void BindConsumables();

    std::vector<MarkIcon> markIconPs;
    Ref<Object> markRoot, camTr;
    Ref<Camera> cam;
    Color color_ally, color_enemy, color_boss;
    float circleRadius = 650;
    std::vector<Ref<Mark>> enemyMarks;
    // For each side, "A", "R" and "H", the actors that are its enemies.
    std::array<std::vector<Ref<Actor>>, 3> enemyActors;
    float t_dist = 0;

    Ref<RectTransform> trackingMarkRt, circleRt, lockTxtTr, crossT, crossB, crossR, crossL;
    Ref<Image> lockOnCircle;
    Color lockOnCircleColorOff, lockOnCircleColorOn;
    Ref<Text> txt_accuracy, txt_trackingName, txt_dmg;
    Ref<UiText> txt_lock;
    Ref<UITargetInfo> uiTargetInfo;
    Ref<Animator> anim;
    Ref<AudioSource> aSource;
    AudioClip ac_tracking, ac_lockOn, ac_missile, ac_hit;
    Curve curve_accuracy;
    bool isAutoTargeting = true;
    float t_autoTargeting = 0, t_forTargetChange = 0;

    Ref<Image> img_hp, img_boost;
    Ref<Text> txt_hp, txt_boost, txt_speed;
    Ref<UiImage> uiImg_missile;
    Random scatter;
    Ref<Object> bulletHoleP, bulletHoleRoot, objective_OBJ;
    Ref<UiImageNumberItem> uiNumber_leftT, uiNumber_leftTarget, uiNumber_totlaTarget, uiNumber_score, uiNumber_kill;
    Ref<UiVNTSequential> uiItemSequential;
    Ref<UICrewInfo> uiCrewInfo;
    Ref<UIWaveInfo> uiWaveInfo;
    Ref<UIWave> uiWave;
    Vec3 endScaleScore{1};
    Tween timeBlink, timePop;

    std::vector<Ref<RewardableBtn>> itemBtns;
    bool flapbreak = false;
};

}  // namespace vantoria
