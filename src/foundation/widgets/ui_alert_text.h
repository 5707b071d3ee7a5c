#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace vantoria {

class Text;

// A panel with a message. It starts hidden.
class UIAlertText : public Component {
public:
    Ref<Object> root;
    Ref<Text> txtMsg;

    static void Describe(Type<UIAlertText>& type);

    void Show();
    void Show(std::string_view message);
    void Hide() { root->SetActive(false); }
    void GameQuit();

protected:
    // Fills the panel each time it is shown.
    virtual void Init() {}
    void OnCreate() override { Hide(); }
};

}  // namespace vantoria
