#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace vantoria {

class Sprite;

// A row of stars, of which the first so many are shown.
class UiStar : public Component {
public:
    std::vector<Ref<Object>> stars;

    static void Describe(Type<UiStar>& type);

    void Set(int count);
    // One after another, that many real seconds apart.
    void Set(int count, float delay);
    void SetSprite(const Sprite& sprite);

private:
    Routine Reveal(int count, float delay);

    RoutineHandle reveal;
};

}  // namespace vantoria
