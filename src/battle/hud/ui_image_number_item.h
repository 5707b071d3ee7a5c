#pragma once

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace vantoria {

class Image;

// A whole number drawn with digit pictures.
class UiImageNumberItem : public Component {
public:
    bool showZero = false;  // Fills the spare slots with zeros, in place of hiding them.
    int number = 0;

    static void Describe(Type<UiImageNumberItem>& type);

    void UpdateSprites(int number);
    void UpdateSprites();

private:
    void OnCreate() override { UpdateSprites(); }

    std::vector<Ref<Image>> imgs;  // The units first.
    std::array<Sprite, 10> sprites;
};

}  // namespace vantoria
