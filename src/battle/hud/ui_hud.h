#pragma once

#include "battle/controls/hud_buttons.h"
#include "battle/director/battle_roster.h"
#include "battle/hud/hud_gauges.h"
#include "battle/hud/mark.h"
#include "battle/hud/time_attack_panels.h"
#include "battle/stage/stage.h"
#include "data/rewardable.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/curve.h"

namespace vantoria {

class Animator;
class AudioSource;
class Camera;
class Flight;
class UITargetInfo;
class UiBuffOverlay;
class UiText;
class Vehicle;
class VehiclePartWeapon;
struct DmgInfo;
enum class LockOnType;

// The display over the battle: the marks that follow the actors (hud_marks), and the sights that choose a target among
// them and lock on to it (hud_targeting). The gauges and counters, the buttons and time attack's panels are components
// of their own on its object, which it forwards to. Who is on which side is the roster's; an actor that signs in here
// for its mark signs in there too.
class UiHud : public Component {
public:
    using Button = HudButton;

    static inline Ref<UiHud> ins;

    static void Describe(Type<UiHud>& type);

    // Binds the display to the player's plane. Until then it stands still.
    void OnCreateLocalFlight(Flight& flight);
    void Reset();
    Ref<Flight> localV;
    std::vector<Ref<VehiclePartWeapon>> weapons;  // The player's.

    // Marks. A kind without an icon row gets no mark, and so is not taken for an enemy of the player.
    Mark* AddMark(Mark::Type type, Object& tr, Actor* actor, bool isEnemy, bool isBoss, bool showMark,
                  std::string_view name);
    void RemoveMark(const Actor& actor);
    Mark* FindMark(const Actor& actor) const;
    const MarkIcon* FindIcon(Mark::Type type) const;
    std::vector<std::unique_ptr<Mark>> marks;

    // The roster's.
    Actor* GetClosetEnemy(const Object& searcher, float dist, Mark::Type markType) const;
    void OnActorDestoyed(Actor& actor, const DmgInfo* d);
    const std::vector<Ref<Vehicle>>& allVehicles() const { return BattleRoster::ins->allVehicles; }
    const std::vector<Ref<Actor>>& collectableItems() const { return BattleRoster::ins->collectableItems; }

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

    // The gauges', counters' and notices'.
    void UpdateHp(Actor& actor, float current, float max, float delta) { gauges->UpdateHp(actor, current, max, delta); }
    void UpdateBoost(Actor& actor, float current, float max) { gauges->UpdateBoost(actor, current, max); }
    void OnStageLoaded(Stage& stage) { gauges->OnStageLoaded(stage); }
    void UpdateScore(int score, const Stage::Step* step) { gauges->UpdateScore(score, step); }
    void GetScore(int score) { gauges->GetScore(score); }
    void RevelScoreTarget(Object& target, float multi) { gauges->RevelScoreTarget(target, multi); }
    void ToggleLeftTime(bool isOn) { gauges->ToggleLeftTime(isOn); }
    void UpdateLeftTime(float leftSec) { gauges->UpdateLeftTime(leftSec); }
    void AddTime(float time) { gauges->AddTime(time); }
    void LeftTimeAdded() { gauges->LeftTimeAdded(); }
    void ToggleLeftTarget(bool isOn) { gauges->ToggleLeftTarget(isOn); }
    void UpdateLeftTarget(int left, int total) { gauges->UpdateLeftTarget(left, total); }
    void ToggleKill(bool isOn) { gauges->ToggleKill(isOn); }
    void UpdateKill(int total) { gauges->UpdateKill(total); }
    void UpdateObjectiveText(std::string_view text) { gauges->UpdateObjectiveText(text); }
    void GetReward(const Rewardable::Q& rQ) { gauges->GetReward(rQ); }
    void GetItem(const Rewardable::Q& rQ) { GetReward(rQ); }
    UiBuffOverlay& uiBuffOverlay() const;

    // The tutorials'.
    void ShowTutorial(const std::string& tutorialId);

    // Time attack's panels'.
    void ShowWaveInfo() { timeAttack->ShowWaveInfo(); }
    void UpdateTimeAttackReward() { timeAttack->UpdateTimeAttackReward(); }
    void StartWave(int wave) { timeAttack->StartWave(wave); }
    void NextStepTime(int time) { timeAttack->NextStepTime(time); }
    void ShowCrewInfo() { timeAttack->ShowCrewInfo(); }

    // The buttons'.
    void OnPress_boost(bool isOn) { buttons->OnPress_boost(isOn); }
    void OnPress_break(bool isOn) { buttons->OnPress_break(isOn); }
    void OnPress_weapon0(bool isOn) { buttons->OnPress_weapon0(isOn); }
    void OnPress_weapon1(bool isOn) { buttons->OnPress_weapon1(isOn); }
    void OnPress_flapBreak() { buttons->OnPress_flapBreak(); }
    void OnClick_evade() { buttons->OnClick_evade(); }
    void OnClick_consumable0() { buttons->OnClick_consumable0(); }
    void OnClick_consumable1() { buttons->OnClick_consumable1(); }

private:
    static void DescribeMarks(Type<UiHud>& type);
    static void DescribeTargeting(Type<UiHud>& type);
    static void DescribeButtons(Type<UiHud>& type);
    void OnCreate() override;
    void OnLateUpdate() override;
    void CheckAsset(AssetCheck& check) const;

    // The mark alone, for an actor that the roster has already.
    Mark* ShowMark(Mark::Type type, Object& tr, Actor* actor, bool isEnemy, bool isBoss, bool showMark,
                   std::string_view name);
    void OnRosterDeath(Actor& actor);
    void OnCutSceneEnded(Flight* plane);
    void RevealMark(Actor& actor);
    void RemoveMarks(const std::function<bool(const Mark&)>& isDone);
    void Forget(Mark& mark);
    void UpdateMarks(float dt);
    void KeepTextsClear();

    void UpdateAutoTargeting(float dt);
    void Track(Mark& mark);
    void DropTarget();
    void UpdateTracking(float dt);
    void ShowAccuracy();
    void UpdateLockOn(float dt);
    // How far out from the tracked target the lock ring and the crosshair reach, in canvas units; nothing while they
    // are not shown.
    std::optional<float> SightsReach() const;
    void PlaceBesideSights();

    std::vector<MarkIcon> markIconPs;
    Ref<Object> markRoot, camTr;
    Ref<Camera> cam;
    Color color_ally, color_enemy, color_boss;
    float circleRadius = 650;
    std::vector<Ref<Mark>> enemyMarks;
    float t_dist = 0;

    Ref<RectTransform> trackingMarkRt, circleRt, lockTxtTr, crossT, crossB, crossR, crossL;
    Ref<Image> lockOnCircle;
    Color lockOnCircleColorOff, lockOnCircleColorOn;
    Ref<Text> txt_accuracy, txt_trackingName, txt_dmg;
    float besideTarget = 0;  // Where the accuracy and the name stand while no lock ring is in their way.
    Ref<UiText> txt_lock;
    Ref<UITargetInfo> uiTargetInfo;
    Ref<Animator> anim;
    Ref<AudioSource> aSource;
    AudioClip ac_tracking, ac_lockOn, ac_hit;
    Curve curve_accuracy;
    bool isAutoTargeting = true;
    float t_autoTargeting = 0, t_forTargetChange = 0;

    Ref<HudGauges> gauges;
    Ref<HudButtons> buttons;
    Ref<TimeAttackPanels> timeAttack;
};

}  // namespace vantoria
