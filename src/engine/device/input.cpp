/*
 * Queues what is reported about fingers and keys, and settles it into one state per frame.
 * BeginFrame first ages the old state, then applies reports in order until one would hide a change
 * that this frame has yet to show; that one and those behind it stay queued. Pointer, wheel and
 * text gather between frames and are handed over there too. The axes are eased last, from the keys
 * just settled.
 */
#include "engine/device/input.h"

#include <SDL.h>

#include "engine/core/time.h"

namespace vantoria {
namespace {

// Keys are all or nothing; easing lets a short tap make a small correction.
constexpr float kAxisUnitsPerSecond = 5;

// Takes reports from the front until one has to wait for the next frame.
template <class Report, class Apply>
void Drain(std::vector<Report>& reports, Apply apply) {
    // The search itself applies the reports: it calls apply once on each until one is refused, and
    // the erase drops just those taken before it.
    reports.erase(reports.begin(), std::ranges::find_if_not(reports, apply));
}

float EaseAxis(float value, bool negative, bool positive) {
    const auto wanted = static_cast<float>(positive - negative);
    // Turning round starts from zero: at 0.6 with only the negative key held, the axis drops to 0
    // and then eases to -1 in 0.2 seconds.
    if (wanted * value < 0) value = 0;
    return MoveTowards(value, wanted, kAxisUnitsPerSecond * Time::unscaledDeltaTime());
}

}  // namespace

const Input::Key* Input::FindKey(std::string_view name) const {
    const auto found = std::ranges::find(keys, name, &Key::name);
    return found == keys.end() ? nullptr : &*found;
}

bool Input::IsKeyHeld(std::string_view name) const {
    const Key* key = FindKey(name);
    return key && key->isHeld;
}

bool Input::IsKeyDown(std::string_view name) const {
    const Key* key = FindKey(name);
    return key && key->isHeld && key->hasChanged;
}

bool Input::IsKeyTyped(std::string_view name) const {
    const Key* key = FindKey(name);
    return key && key->isTyped;
}

bool Input::IsKeyName(std::string_view name) {
    // SDL ignores case when looking a name up, so the name is read back and must match: "space"
    // finds "Space" and is refused. An unknown key's name is empty, hence the separate test for an
    // empty one.
    return name == "Shift" ||
           (!name.empty() && SDL_GetScancodeName(SDL_GetScancodeFromName(std::string(name).c_str())) == name);
}

void Input::ReportTouch(int fingerId, TouchPhase phase, Vec2 position) {
    touchReports.push_back({fingerId, phase, position});
}

void Input::ReportMouse(Vec2 position, float wheel) {
    hasMouse_ = true;
    reportedPointer = position;
    reportedWheel += wheel;
}

void Input::ReportKey(std::string key, bool isDown) {
    keyReports.push_back({std::move(key), isDown});
}

void Input::ReportText(std::string text) {
    reportedText += text;
    composition_.clear();
}

void Input::ReleaseAll() {
    touchReports.clear();
    keyReports.clear();
    // These only join the queue, so fingers and keys let go at the next BeginFrame.
    for (const Touch& touch : touches_) ReportTouch(touch.fingerId, TouchPhase::Canceled, touch.position);
    for (const Key& key : keys) ReportKey(key.name, false);
}

void Input::BeginFrame() {
    std::erase_if(touches_, [](const Touch& touch) { return touch.hasEnded(); });
    for (Touch& touch : touches_) touch = {touch.fingerId, TouchPhase::Stationary, touch.position};
    Drain(touchReports, [this](const Touch& report) { return Apply(report); });

    std::erase_if(keys, [](const Key& key) { return !key.isHeld; });
    for (Key& key : keys) key.hasChanged = key.isTyped = false;
    Drain(keyReports, [this](const KeyReport& report) { return Apply(report); });

    if (!touches_.empty()) reportedPointer = touches_.front().position;
    // A finger brings its own delta, so one that lands far from the last position causes no jump.
    pointerDelta_ = touches_.empty() ? reportedPointer - pointerPosition_ : touches_.front().delta;
    pointerPosition_ = reportedPointer;
    wheel_ = std::exchange(reportedWheel, 0);
    typedText_ = std::exchange(reportedText, {});
    UpdateAxes();
}

// A finger that has just begun or ended keeps that phase for the frame, so no quick tap is lost.
bool Input::Apply(const Touch& report) {
    const auto touch = std::ranges::find(touches_, report.fingerId, &Touch::fingerId);
    if (touch == touches_.end()) {
        if (report.phase == TouchPhase::Began) touches_.push_back(report);
        return true;
    }
    if (touch->phase == TouchPhase::Began || touch->hasEnded()) return false;
    touch->delta += report.position - touch->position;
    touch->position = report.position;
    touch->phase = report.hasEnded() ? report.phase : TouchPhase::Moved;
    return true;
}

bool Input::Apply(const KeyReport& report) {
    auto key = std::ranges::find(keys, report.name, &Key::name);
    if (key == keys.end()) key = keys.insert(key, {report.name});
    // A key changes at most once a frame: a press and release queued together show as held now and
    // released in the next. A repeat leaves isHeld alone, so it passes and only marks the key as
    // typed.
    if (key->hasChanged && key->isHeld != report.isDown) return false;
    key->hasChanged |= std::exchange(key->isHeld, report.isDown) != report.isDown;
    key->isTyped = report.isDown;
    return true;
}

void Input::UpdateAxes() {
    const auto either = [this](const char* a, const char* b) { return !wantsText && (IsKeyHeld(a) || IsKeyHeld(b)); };
    axes_.x = EaseAxis(axes_.x, either("Left", "A"), either("Right", "D"));
    axes_.y = EaseAxis(axes_.y, either("Down", "S"), either("Up", "W"));
}

}  // namespace vantoria
