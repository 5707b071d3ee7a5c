/*
 * Hides the scene through a flag of the renderer until everything has been drawn once, then clears
 * the flag and plays the lifting animation.
 */
#include "app/intro_curtain.h"

#include "engine/render/animator.h"
#include "engine/render/drawn_whole.h"
#include "engine/render/renderer.h"
#include "engine/scene/type.h"

namespace vantoria {

void IntroCurtain::Describe(Type<IntroCurtain>& type) {
    type.Field("animator", &IntroCurtain::animator);
    type.Field("lift", &IntroCurtain::lift);
}

void IntroCurtain::OnStart() {
    // When nothing is drawn there is no frame to wait for.
    if (!Renderer::Get().isDrawing()) return Lift();
    Renderer::Get().isSceneHidden = true;
    Run(LiftOnceDrawn());
}

Routine IntroCurtain::LiftOnceDrawn() {
    co_await UntilDrawnWhole();
    Lift();
}

void IntroCurtain::Lift() {
    Renderer::Get().isSceneHidden = false;
    animator->Play(lift);
}

void IntroCurtain::OnDestroy() {
    // The flag outlives this component, so an intro that ends during the wait would leave the next
    // scene hidden.
    Renderer::Get().isSceneHidden = false;
}

}  // namespace vantoria
