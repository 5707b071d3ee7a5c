#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace vantoria {

class AudioClip;
class AudioSource;
class Graphic;
class Image;
class Text;

// A blink that its owner steps: on for the first half of every second.
class SteppedBlink {
public:
    void Step(Graphic& graphic, float dt);
    // Plays the clip each time that the graphic comes on.
    void Step(Graphic& graphic, float dt, AudioSource& source, const AudioClip& clip);

private:
    float t_blink = 0;
    bool isOnLast = false;
};

// Timed shows and blinks for the text on its object.
class UiText : public Component {
public:
    Text& txt() const;

    // These three switch the widget off at their end. ShowBlink stands still in a pause, and the others do not.
    void Show(std::string_view text, Color color, float totalTime, float onTime, float offTime);
    void ShowBlink(std::string_view text, Color color, float duration);
    void Blink(float duration);
    bool isOnBlink() const { return cor_blink.isRunning(); }
    void Hide();

    void UpdateUi(std::string_view text);
    void UpdateUi(std::string_view text, Color color);
    void UpdateUiBlink(float dt);
    void UpdateUiBlink(std::string_view text, float dt);
    void UpdateUiBlink(std::string_view text, float dt, AudioSource& source, const AudioClip& clip);

private:
    Routine Flash(float totalTime, float onTime, float cycleTime);
    Routine BlinkInSteps(std::string text, float duration);

    RoutineHandle co, cor_blink;
    SteppedBlink blink;
};

// Blinks the image on its object.
class UiImage : public Component {
public:
    Image& img() const;

    void UpdateUiBlink(float dt);
    void UpdateUiBlink(float dt, AudioSource& source, const AudioClip& clip);

private:
    SteppedBlink blink;
};

}  // namespace vantoria
