#pragma once

#include "engine/scene/component.h"

namespace vantoria {

// What an image and a text have in common. A disabled one is not drawn.
class Graphic : public Component {
public:
    Color color;
    float opacity = 1;           // On top of the colour's own alpha, for effects that must leave the colour alone.
    bool raycastTarget = false;  // Keeps touches from whatever lies behind it.

    static void Describe(Type<Graphic>& type);
};

}  // namespace vantoria
