/*
 * Gives a cinematic's animation its actions for ending and for changing the clock, and lets a cue
 * start a cinematic through the stage. Clock changes go through SetClock, so a battle's director
 * gets to decide on them.
 */
#include "battle/story/cinematic_player.h"

#include "battle/director/gm.h"
#include "battle/stage/stage.h"
#include "battle/story/story_clock.h"
#include "combat/flight/flight.h"
#include "engine/scene/type.h"

namespace vantoria {

void CinmetaicPlayer::Describe(Type<CinmetaicPlayer>& type) {
    type.Action("EndCinematic", &CinmetaicPlayer::EndCinematic);
    type.Action("SetDialogueImage", &CinmetaicPlayer::SetDialogueImage);
    type.Action("ShowDialogue", &CinmetaicPlayer::ShowDialogue);
    type.Action("SetTimeScale", &CinmetaicPlayer::SetTimeScale);
    type.Action("Test", &CinmetaicPlayer::Test);
}

void CinmetaicPlayer::EndCinematic() {
    // The callback is taken out before it runs, so a second end does nothing and the callback
    // itself may set a new one.
    if (const auto action = std::exchange(Endaction, {})) action();
}

void CinmetaicPlayer::SetTargetFlight(Flight* target) {
    flight = target;
}

void CinmetaicPlayer::SetTimeScale(float timeScale) {
    SetClock(timeScale);
}

Routine CinmetaicPlayer::HoldTimeScale(float timeScale) {
    const float before = Time::timeScale();
    SetTimeScale(timeScale);
    co_await Seconds{2};
    SetTimeScale(before);
}

void CinematicCue::Describe(Type<CinematicCue>& type) {
    type.Field("index", &CinematicCue::index);
}

void CinematicCue::OnStart() {
    Stage& stage = *Stage::ins;
    stage.SequncePlaying = true;
    stage.StartCinematic(index, true, 0, false, {}, nullptr);
    // Comes after StartCinematic, so the pose goes to what _Cinema holds once that call is done.
    stage._Cinema->SetPose(object().pose());
}

}  // namespace vantoria
