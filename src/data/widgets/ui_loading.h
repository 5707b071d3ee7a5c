#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace vantoria {

class Text;

// Covers the screen while a scene or a battle loads.
class UiLoading : public Component {
public:
    static inline Ref<UiLoading> ins;

    Ref<Object> root;
    Ref<Text> txt_status;

    static void Describe(Type<UiLoading>& type);

    void Show(std::string_view status);
    void UpdateLoadingStatus(std::string_view status);
    void Hide();

private:
    void OnCreate() override { ins = this; }
    void OnDestroy() override;
};

}  // namespace vantoria
