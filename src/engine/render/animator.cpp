/*
 * Plays named states, each a set of tracks and timed events, and switches between them by integer
 * parameters. Each OnAnimate first takes at most one transition, then moves the time on, applies
 * the tracks and raises the events that were passed. An event may itself call Play, so playCount
 * goes up with each start, and code that has raised events checks it before it touches the state
 * again.
 */
#include "engine/render/animator.h"

#include "engine/scene/type.h"

namespace vantoria {

// Below zero, because RaiseEvents leaves out its lower bound and an event at time 0 has to be
// raised too.
constexpr float kBeforeTheStart = -1;

void Animator::Cue::Describe(Type<Cue>& type) {
    type.Field("time", &Cue::time);
    type.Field("call", &Cue::call);
}

void Animator::State::Describe(Type<State>& type) {
    type.Field("length", &State::length);
    type.Field("loop", &State::loop);
    type.Field("next", &State::next);
    type.Field("tracks", &State::tracks);
    type.Field("events", &State::events);
}

void Animator::Transition::Describe(Type<Transition>& type) {
    type.Field("from", &Transition::from);
    type.Field("to", &Transition::to);
    type.Field("parameter", &Transition::parameter);
    type.Field("equals", &Transition::equals);
}

void Animator::Describe(Type<Animator>& type) {
    type.Field("states", &Animator::states);
    type.Field("transitions", &Animator::transitions);
    type.Field("initial", &Animator::initial);
    type.Field("speed", &Animator::speed);
    type.Field("unscaledTime", &Animator::unscaledTime);
    type.Action("Play", &Animator::Play);
    type.Check(&Animator::CheckAsset);
}

void Animator::CheckAsset(AssetCheck& check) const {
    auto requireState = [&](const std::string& name) {
        // An empty name passes: it stands for no state, or for any state in a transition's from.
        check.Require(name.empty() || states.contains(name), "the animator has no state \"{}\"", name);
    };
    requireState(initial);
    for (const Transition& transition : transitions) {
        requireState(transition.from);
        requireState(transition.to);
    }
    for (const auto& [name, state] : states) {
        requireState(state.next);
        check.Require(state.length > 0, "the state \"{}\" has no length", name);
        for (const Cue& cue : state.events) {
            check.Require(cue.time <= state.length, "an event of \"{}\" comes after its end", name);
        }
        try {
            // Binds copies, so the check leaves the real tracks unbound. The first track that
            // throws ends the check of its state, but not of the others.
            for (AnimationTrack track : state.tracks) track.Bind(object());
        } catch (const Error& error) {
            check.Fail("{}: {}", name, error.what());
        }
    }
}

void Animator::OnEnable() {
    if (!initial.empty()) Play(initial);
}

// All at once, so that every track takes its rest pose before any has moved an object.
void Animator::BindTracks() {
    // Binding again later would take poses that tracks have already moved for rest poses. The flag
    // is set last, so if a track throws, the next Play tries again.
    if (isBound) return;
    for (auto& [name, state] : states) {
        for (AnimationTrack& track : state.tracks) track.Bind(object());
    }
    isBound = true;
}

void Animator::Play(const std::string& state) {
    const auto found = states.find(state);
    // An unknown name leaves the current state running.
    if (found == states.end()) return LogError("{}: the animator has no state \"{}\"", object().path(), state);
    BindTracks();
    // Points into states, so that entry has to stay in place while it plays.
    current = &*found;
    time = 0;
    raisedUntil = kBeforeTheStart;
    hasEnded = false;
    ++playCount;
    // Shows the first pose at once; events at time 0 wait for the next Advance.
    for (AnimationTrack& track : found->second.tracks) track.Apply(0);
}

void Animator::SetInteger(std::string_view name, int value) {
    if (const auto found = parameters.find(name); found != parameters.end()) {
        found->second = value;
    } else {
        parameters.emplace(name, value);
    }
}

int Animator::GetInteger(std::string_view name) const {
    const auto found = parameters.find(name);
    // A parameter that was never set counts as 0, so a transition that asks for 0 can be taken
    // from the start.
    return found == parameters.end() ? 0 : found->second;
}

void Animator::OnAnimate() {
    TakeTransition();
    if (current && !hasEnded) Advance((unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed);
}

void Animator::TakeTransition() {
    for (const Transition& transition : transitions) {
        // A transition from any state skips the one it leads to, or it would start that state anew
        // in each frame while the parameter holds.
        const bool leadsFromHere =
            transition.from.empty() ? transition.to != stateName() : transition.from == stateName();
        // The first match wins, so the order of the list is the priority.
        if (leadsFromHere && GetInteger(transition.parameter) == transition.equals) return Play(transition.to);
    }
}

void Animator::Advance(float seconds) {
    State& state = current->second;
    time += seconds;
    if (state.loop && time >= state.length) {
        // The events left before the end are raised before the time wraps. At length 2, going from
        // 1.9 to 2.2 raises those up to 2, then goes on at 0.2 and raises those from 0 on. If one
        // of them called Play, time already belongs to the new start and must be left alone.
        if (!RaiseEvents(state.length)) return;
        time = Repeat(time, state.length);
        raisedUntil = kBeforeTheStart;
    }
    // Set before the events are raised, since a Play among them clears it.
    hasEnded = !state.loop && time >= state.length;
    // Past the end the tracks stay at their final values.
    for (AnimationTrack& track : state.tracks) track.Apply(std::min(time, state.length));
    if (RaiseEvents(time) && hasEnded && !state.next.empty()) Play(state.next);
}

// False when an event started another state, or this one anew.
bool Animator::RaiseEvents(float until) {
    const int play = playCount;
    // Stored before any event runs, because a Play inside one resets it and a later write would
    // undo that. From 0.5 until 1, an event at 0.5 is not raised again and one at 1 is.
    const float from = std::exchange(raisedUntil, until);
    for (const Cue& cue : current->second.events) {
        if (cue.time > from && cue.time <= until) cue.call.Invoke();
        if (playCount != play) return false;
    }
    return true;
}

}  // namespace vantoria
