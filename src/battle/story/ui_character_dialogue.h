#pragma once

#include <functional>

#include "data/balance.h"

namespace vantoria {

// The box in which the characters speak, a line at a time.
class UiCharacterDialogue : public Component {
public:
    static inline Ref<UiCharacterDialogue> ins;

    void Show(const Balance::DialogueStep& step, std::function<void()> callback = {});
};

}  // namespace vantoria
