#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace vantoria {

// Data binds `onClick` and `onPress`; code subscribes to `clicked` and `pressed`.
class Button final : public Selectable {
public:
    Binding onClick;
    Binding onPress;  // Given true when the first finger comes down, and false when the last one leaves.
    Event<> clicked;
    Event<bool> pressed;
    std::string key;  // Presses the button whenever a finger could.
    // One that is tapped fast on purpose, as a battle control or a page turner: the second tap of a double tap clicks
    // it again.
    bool countsEveryTap = false;

    static void Describe(Type<Button>& type);

    const Binding& binding() const override { return onClick.empty() ? onPress : onClick; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void CheckAsset(AssetCheck& check) const;
};

}  // namespace vantoria
