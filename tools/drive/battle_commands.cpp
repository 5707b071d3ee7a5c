/*
 * Gives a script its view of a battle and its hands on the plane. The "state" command only reads:
 * it gathers scene, stage, player and actors into one JSON answer, with nulls where there is
 * nothing to tell. "stick", "fly" and "newcomer" share one Cockpit, which is subscribed to the
 * driver's onFrame and so acts before each frame that any command runs. A pilot flies only while
 * its own command is running.
 */
#include "battle/director/gm.h"
#include "battle/hud/ui_hud.h"
#include "battle/result/ui_result.h"
#include "combat/vehicles/vehicle.h"
#include "drive/driver.h"
#include "drive/newcomer_pilot.h"
#include "drive/test_pilot.h"
#include "engine/core/json_values.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

namespace vantoria::drive {
namespace {

// Well away from fingers 0 to 3, which the monkey's touches use, so that the two never share an
// id.
constexpr int kSteeringFinger = 2000;

// True also means that UiResult::ins is set, which DescribeBattle relies on when it reads isClear.
bool IsResultShown() {
    return UiResult::ins && UiResult::ins->isShown;
}

Json DescribePlayer(const Vehicle& plane) {
    const Quat rotation = plane.tr().rotation();
    return Json::Object{{"pos", WriteValue(plane.tr().position())},
                        {"rot", Json::Array{rotation.x, rotation.y, rotation.z, rotation.w}},
                        {"vel", WriteValue(plane.rg->velocity())},
                        {"hp", plane.hpS->c},
                        {"hpMax", plane.hpS->m},
                        {"boost", plane.statSd.at(Stat::Type::Boost)->c},
                        {"accel", plane.AcL->c},
                        {"speed", plane.spD->c},
                        {"maneuver", plane.moV->c}};
}

// An actor drops out of the list once its health is at zero, so the list shrinks as a battle goes
// on and may be empty, but is never null.
Json DescribeActors() {
    Json::Array actors;
    for (const Actor* actor : World::Get().FindAll<Actor>()) {
        // Those without a mark kind are parts of others.
        if (actor->isLocal || actor->markType == MarkType::None || !actor->hpS || actor->hpS->c <= 0) continue;
        actors.push_back(Json::Object{{"name", actor->object().name},
                                      {"tag", actor->object().tag},
                                      {"pos", WriteValue(actor->tr().position())},
                                      {"hp", actor->hpS->c}});
    }
    return actors;
}

Json DescribeBattle() {
    // Outside a battle the answer is null. Past this check the stage exists, but its step, the
    // objective and the player's vehicle may each be missing and are tested one by one.
    if (!GM::ins || !GM::ins->stage) return {};
    const GM& gm = *GM::ins;
    Stage& stage = *gm.stage;
    const Stage::Step* step = stage.step();
    const Actor* objective = MarkedObjective();
    return Json::Object{{"stage", stage.stageIdx},
                        {"mode", static_cast<int>(stage.gameMode)},
                        {"step", stage.stepIdx},
                        {"stepType", step ? Json(static_cast<int>(step->type)) : Json()},
                        {"targetCnt", step ? step->targetCnt : 0},
                        {"timer", step ? step->timer : 0.0F},
                        {"score", stage.exploitCurr},
                        {"result", IsResultShown() ? Json(UiResult::ins->isClear ? "clear" : "fail") : Json()},
                        {"camera", Json::Object{{"pos", WriteValue(gm.camTr->drawnPose().position)}}},
                        {"objective", objective ? WriteValue(objective->tr().position()) : Json()},
                        {"player", gm.lVehicle ? DescribePlayer(*gm.lVehicle) : Json()},
                        {"actors", DescribeActors()},
                        {"playTime", stage.playTime()}};
}

// What stays in the script's hands from one command to the next.
struct Cockpit : Tracked {
    // Declared ahead of the pilots, whose initialisers take it.
    SteeringThumb thumb{kSteeringFinger};
    TestPilot pilot{thumb};
    NewcomerPilot newcomer{thumb};
    Pilot* flying = nullptr;

    void Update() {
        // The pilot goes before the thumb, so that whatever it sets there takes effect in the same
        // frame.
        if (flying) flying->Update();
        thumb.Update();
    }
};

// Lets the pilot play until the result screen opens or the given seconds pass.
Driver::Command FlyAs(Driver& driver, const std::shared_ptr<Cockpit>& cockpit, Pilot& pilot) {
    // The reference to the pilot stays valid because the captured cockpit owns it and lives as
    // long as the command.
    return [&driver, cockpit, &pilot](Words& words) {
        const float seconds = words.Number();
        cockpit->flying = &pilot;
        // "fly 2" runs at most 120 frames, and none if the result is already shown. The command
        // succeeds either way.
        driver.RunUntil(IsResultShown, seconds);
        // Cleared before the last frame below, or Update would let the pilot steer again after it
        // has let go.
        cockpit->flying = nullptr;
        pilot.LetGo();
        driver.RunFrames(1);
        return Json();
    };
}

}  // namespace

void AddBattleCommands(Driver& driver) {
    const auto cockpit = std::make_shared<Cockpit>();
    driver.onFrame.Subscribe(*cockpit, &Cockpit::Update);

    driver.Add("state", [](Words&) {
        return Json::Object{
            {"scene", World::Get().sceneName()}, {"timeScale", Time::timeScale()}, {"battle", DescribeBattle()}};
    });
    driver.Add("stick", [&driver, cockpit](Words& words) {
        if (!GM::ins) throw Error("there is no battle");
        // Braces read the two numbers from left to right, an order that plain function arguments
        // would not promise.
        cockpit->thumb.deflection = {words.Number(), words.Number()};
        driver.RunFrames(1);
        return Json();
    });
    driver.Add("fly", FlyAs(driver, cockpit, cockpit->pilot));
    driver.Add("newcomer", FlyAs(driver, cockpit, cockpit->newcomer));
}

}  // namespace vantoria::drive
