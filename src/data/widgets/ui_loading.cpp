/*
 * Shows a cover with a status text, and keeps the renderer's isSceneHidden set while the cover is
 * up.
 */
#include "data/widgets/ui_loading.h"

#include "engine/render/renderer.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"

namespace vantoria {

void UiLoading::Describe(Type<UiLoading>& type) {
    type.Field("root", &UiLoading::root);
    type.Field("txt_status", &UiLoading::txt_status);
}

void UiLoading::Show(std::string_view status) {
    root->SetActive(true);
    Renderer::Get().isSceneHidden = true;
    UpdateLoadingStatus(status);
}

void UiLoading::Hide() {
    root->SetActive(false);
    Renderer::Get().isSceneHidden = false;
}

void UiLoading::OnDestroy() {
    // The flag belongs to the renderer, so it would stay set if the cover were destroyed while
    // showing.
    Renderer::Get().isSceneHidden = false;
}

void UiLoading::UpdateLoadingStatus(std::string_view status) {
    txt_status->SetText(status);
}

}  // namespace vantoria
