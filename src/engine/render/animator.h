#pragma once

#include <map>
#include <vector>

#include "engine/render/animation_track.h"
#include "engine/scene/binding.h"

namespace vantoria {

// Plays keyframed states, one at a time. A state with events and no loop is a timeline. docs/rendering.md has an
// example.
class Animator : public Component {
public:
    struct Cue {
        float time = 0;
        Binding call;

        static void Describe(Type<Cue>& type);
    };

    struct State {
        float length = 1;
        bool loop = false;
        std::string next;  // Played when this one ends; without it the last pose is held.
        std::vector<AnimationTrack> tracks;
        std::vector<Cue> events;

        static void Describe(Type<State>& type);
    };

    // Taken as soon as the parameter has that value. One that was never set is 0, and so is false.
    struct Transition {
        std::string from;  // Empty for any other state.
        std::string to;
        std::string parameter;
        int equals = 1;

        static void Describe(Type<Transition>& type);
    };

    std::map<std::string, State> states;
    std::vector<Transition> transitions;
    std::string initial;  // Played each time the animator is enabled.
    float speed = 1;
    bool unscaledTime = false;

    static void Describe(Type<Animator>& type);

    // Starts a state from its beginning, even when it is the one playing. An unknown one is logged as an error.
    void Play(const std::string& state);
    // Empty when none has been played.
    std::string_view stateName() const { return current ? std::string_view(current->first) : std::string_view(); }

    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value) { SetInteger(name, value ? 1 : 0); }
    int GetInteger(std::string_view name) const;

private:
    void OnEnable() override;
    void OnAnimate() override;

    void BindTracks();
    void TakeTransition();
    void Advance(float seconds);
    bool RaiseEvents(float until);
    void CheckAsset(AssetCheck& check) const;

    std::map<std::string, int, std::less<>> parameters;
    std::pair<const std::string, State>* current = nullptr;
    float time = 0;
    float raisedUntil = 0;
    int playCount = 0;
    bool hasEnded = false;
    bool isBound = false;
};

}  // namespace vantoria
