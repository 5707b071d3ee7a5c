#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace vantoria {

// How an element changes with the state of the nearest control at or above it. The states that hold apply in the order
// in which they are listed here.
class Look final : public Component {
public:
    struct Change {
        // For the element and all below it.
        std::optional<bool> visible;
        Vec2 offset;
        float shade = 1;
        float alpha = 1;
        // In place of those of its own image or text.
        std::optional<Color> color;
        Sprite sprite;

        static void Describe(Type<Change>& type);
    };

    // How far each state holds, from 0 to 1.
    struct State {
        float on = 0, hover = 0, pressed = 0, disabled = 0;
    };

    struct Result {
        bool visible = true;
        Vec2 offset;
        float shade = 1, alpha = 1;
        const Color* color = nullptr;
        const Sprite* sprite = nullptr;
    };

    Change normal, on, hover, pressed, disabled;

    static void Describe(Type<Look>& type);

    Result In(const State& state) const;
};

}  // namespace vantoria
