#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace vantoria {

// Plays a cue when its element is shown or clicked.
class UiSound : public Component, public PointerListener {
public:
    enum class Type { Click, Toggle, Show, Get, Show2 };

    Type type = Type::Click;

    static void Describe(vantoria::Type<UiSound>& description);

    // Only the click cue wants taps; the others would swallow those meant for what they stand on.
    bool takesTouches() const override { return type == Type::Click; }
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnEnable() override;
};

}  // namespace vantoria
