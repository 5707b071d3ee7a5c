/*
 * Gives an element that is switched off to the element list to fade out.
 */
#include "engine/ui/fade_on_close.h"

#include "engine/scene/type.h"
#include "engine/ui/element_list.h"
#include "engine/ui/ui_system.h"

namespace vantoria {

void FadeOnClose::Describe(Type<FadeOnClose>& type) {
    type.Field("seconds", &FadeOnClose::seconds);
}

void FadeOnClose::OnEnable() {
    openedInFrame = Time::frameCount();
}

void FadeOnClose::OnDisable() {
    const bool wasSeen = Time::frameCount() > openedInFrame;
    // An element hidden through its parent is still active itself and does not fade.
    if (wasSeen && !object().activeSelf()) UiSystem::Get().elements().FadeOut(object(), seconds);
}

}  // namespace vantoria
