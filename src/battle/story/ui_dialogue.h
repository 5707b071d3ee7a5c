#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace vantoria {

// The caption that types a step's description, and closes by itself.
class UiDialogue : public Component {
public:
    static inline Ref<UiDialogue> ins;

    // Only the first description is shown.
    void Show(std::vector<std::string> descriptions, std::function<void()> callback);
};

}  // namespace vantoria
