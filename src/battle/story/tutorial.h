#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace vantoria {

// Walks the player through a screen while the clock stands still.
class Tutorial : public Component {
public:
    // What is to happen, once, when the next tutorial ends. It is dropped when its owner is gone by then.
    struct EndCallback {
        Ref<const Tracked> owner;
        std::function<void()> call;
    };

    static inline EndCallback OnEndTutorial;
};

// Creates the tutorials that the player has not finished.
class TutorialManager : public Component {
public:
    static inline Ref<TutorialManager> ins;

    void Show(const std::string& id);
};

}  // namespace vantoria
