/*
 * Folds the changes of the states into one result. `In` starts from a neutral result and applies
 * the normal change in full, then the others by how far they hold. Offsets add up and shades and
 * alphas multiply, while a later visibility, colour or sprite replaces an earlier one.
 */
#include "engine/ui/look.h"

#include "engine/scene/type.h"

namespace vantoria {
namespace {

void Apply(const Look::Change& change, float amount, Look::Result& result) {
    if (amount <= 0) return;
    result.offset += change.offset * amount;
    // Half of a shade of 0.8 gives 0.9.
    result.shade *= Lerp(1, change.shade, amount);
    result.alpha *= Lerp(1, change.alpha, amount);
    // What follows cannot be blended, so it switches over halfway.
    if (amount < 0.5F) return;
    if (change.visible) result.visible = *change.visible;
    // Points into the Look itself, so the result must not outlive it.
    if (change.color) result.color = &*change.color;
    if (change.sprite) result.sprite = &change.sprite;
}

}  // namespace

void Look::Change::Describe(Type<Change>& type) {
    type.Field("visible", &Change::visible);
    type.Field("offset", &Change::offset);
    type.Field("shade", &Change::shade);
    type.Field("alpha", &Change::alpha);
    type.Field("color", &Change::color);
    type.Field("sprite", &Change::sprite);
}

void Look::Describe(Type<Look>& type) {
    type.Field("normal", &Look::normal);
    type.Field("on", &Look::on);
    type.Field("hover", &Look::hover);
    type.Field("pressed", &Look::pressed);
    type.Field("disabled", &Look::disabled);
}

Look::Result Look::In(const State& state) const {
    Result result;
    Apply(normal, 1, result);
    Apply(on, state.on, result);
    Apply(hover, state.hover, result);
    Apply(pressed, state.pressed, result);
    Apply(disabled, state.disabled, result);
    return result;
}

}  // namespace vantoria
