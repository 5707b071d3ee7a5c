#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace vantoria {

class Image;
class Text;

// The root of a template in "StandIns/": a screen that a phone would lay over the game, whatever scene is up.
class StandInDialog : public Component {
public:
    using OnChoice = std::function<void(const std::string& choice)>;

    static void Describe(Type<StandInDialog>& type);
    static StandInDialog& Open(std::string_view name, OnChoice onChoice = {});

    // Throws when the template has no node of that name.
    Object& Part(std::string_view name) const;
    void SetText(std::string_view part, std::string_view text) const;
    // Closes it. The opener hears of the choice on a later frame.
    void Choose(std::string choice);

private:
    OnChoice onChoice;
};

// The seconds that a placeholder advertisement asks to be watched for.
class StandInCountDown : public Component {
public:
    float seconds = 3;
    Ref<Text> txtCount;
    Ref<Image> imgRing;
    Ref<Object> running, over;  // Shown before and after.

    static void Describe(Type<StandInCountDown>& type);

    bool isOver() const { return watched >= seconds; }

private:
    void OnUpdate() override;

    float watched = 0;
};

}  // namespace vantoria
