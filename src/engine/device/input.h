#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/system.h"

namespace vantoria {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// A finger, or the mouse while its left button is down. It is Began for one frame and Ended for a later one.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;  // Pixels from the bottom left.
    Vec2 delta;     // Since the last frame.

    bool hasEnded() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// What the player is doing in this frame. Keys go by their place on the keyboard and have SDL's names: "Space",
// "Return", "Escape", "Backspace", "Up", "W", "1"; either shift key is "Shift". Escape is the phone's back key.
class Input : public System<Input> {
public:
    std::span<const Touch> touches() const { return touches_; }
    // The first finger or the mouse: where it is or last was, and how far it moved in this frame.
    Vec2 pointerPosition() const { return pointerPosition_; }
    Vec2 pointerDelta() const { return pointerDelta_; }
    bool isPointerHeld() const { return !touches_.empty() && !touches_.front().hasEnded(); }
    bool isPointerDown() const { return !touches_.empty() && touches_.front().phase == TouchPhase::Began; }
    bool isPointerUp() const { return !touches_.empty() && touches_.front().hasEnded(); }
    // Whether a mouse is over the window, so that things can be hovered.
    bool hasMouse() const { return hasMouse_; }
    float wheel() const { return wheel_; }

    bool IsKeyHeld(std::string_view key) const;
    // True for one frame, however short the press.
    bool IsKeyDown(std::string_view key) const;
    // Down, or repeated by the system while held: for editing text.
    bool IsKeyTyped(std::string_view key) const;
    static bool IsKeyName(std::string_view key);
    // The arrows and WASD, easing towards -1 and 1: x is "Horizontal" and y is "Vertical".
    Vec2 axes() const { return axes_; }
    // In units of gravity.
    Vec3 acceleration() const { return acceleration_; }

    // While text is wanted the keyboard types instead of steering. Hangul is composed before it is typed.
    bool wantsText = false;
    const std::string& typedText() const { return typedText_; }
    const std::string& composition() const { return composition_; }

    // For the window and the driver. What they report counts from the next frame on.
    void ReportTouch(int fingerId, TouchPhase phase, Vec2 position);
    void ReportMouse(Vec2 position, float wheel = 0);
    void ReportKey(std::string key, bool isDown);
    void ReportText(std::string text);
    void ReportComposition(std::string text) { composition_ = std::move(text); }
    void ReportAcceleration(Vec3 acceleration) { acceleration_ = acceleration; }
    // Lets go of every finger and key, as when the window loses the focus.
    void ReleaseAll();
    void BeginFrame();

private:
    struct Key {
        std::string name;
        bool isHeld = false, hasChanged = false, isTyped = false;
    };
    struct KeyReport {
        std::string name;
        bool isDown = false;
    };

    const Key* FindKey(std::string_view name) const;
    bool Apply(const Touch& report);
    bool Apply(const KeyReport& report);
    void UpdateAxes();

    std::vector<Touch> touches_, touchReports;
    std::vector<Key> keys;
    std::vector<KeyReport> keyReports;
    std::string typedText_, reportedText, composition_;
    Vec2 pointerPosition_, pointerDelta_, reportedPointer, axes_;
    Vec3 acceleration_;
    float wheel_ = 0, reportedWheel = 0;
    bool hasMouse_ = false;
};

}  // namespace vantoria
