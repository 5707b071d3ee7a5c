#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace vantoria {

class Flight;

// Sits on a template under "Cinematics/", whose animation calls these actions. Stage::StartCinematic plays one.
class CinmetaicPlayer : public Component {
public:
    std::function<void()> Endaction;
    Ref<Flight> flight;
    int _ImageIndex = 0;

    static void Describe(Type<CinmetaicPlayer>& type);

    void SetEndEvent(std::function<void()> action) { Endaction = std::move(action); }
    void EndCinematic();
    void SetTargetFlight(Flight* target);
    void SetDialogueImage(int imageindex) { _ImageIndex = imageindex; }
    // A cinematic has no dialogue of its own; its animation may still carry the cue.
    void ShowDialogue(int) {}
    void SetTimeScale(float timeScale);
    // Two seconds at that scale, then back to the one before.
    void Test(float timeScale) { Run(HoldTimeScale(timeScale)); }

private:
    Routine HoldTimeScale(float timeScale);
};

// Plays a cinematic, set at its own place, when a step brings it into the stage. The cinematic's end completes the step
// that is running by then.
class CinematicCue : public Component {
public:
    int index = 1;

    static void Describe(Type<CinematicCue>& type);

private:
    void OnStart() override;
};

}  // namespace vantoria
