/*
 * Keeps the state of a two-way control and, on a change, starts its slide and tells its listeners.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/type.h"

namespace vantoria {
namespace {

constexpr float kSlideSeconds = 0.15F;

}  // namespace

void Toggle::Describe(Type<Toggle>& type) {
    type.Inherit<Selectable>();
    type.Field("isOn", &Toggle::isOn_);
    type.Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // Stored first, so listeners already read the new state.
    isOn_ = on;
    slide.MoveTo(on, kSlideSeconds);
    onValueChanged.Invoke(on);
    changed.Raise(on);
}

}  // namespace vantoria
