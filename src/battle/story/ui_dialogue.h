#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace vantoria {

class CanvasGroup;
class Text;

// The caption that types a step's description, and closes by itself.
class UiDialogue : public Component {
public:
    static inline Ref<UiDialogue> ins;

    static void Describe(Type<UiDialogue>& type);

    // Only the first description is shown.
    void Show(std::vector<std::string> descriptions, std::function<void()> callback);
    void Show() { root->SetActive(true); }
    void Hide() { root->SetActive(false); }
    void End();

private:
    void OnCreate() override;

    Ref<Object> root;
    Ref<CanvasGroup> cg;
    Ref<Text> txtDescription;
    std::function<void()> callback;
};

}  // namespace vantoria
