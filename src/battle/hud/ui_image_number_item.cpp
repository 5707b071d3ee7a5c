/*
 * Draws a whole number by giving each digit slot its own sprite, one decimal place a slot from the
 * units up.
 */
#include "battle/hud/ui_image_number_item.h"

#include "engine/scene/type.h"
#include "engine/ui/image.h"

namespace vantoria {

void UiImageNumberItem::Describe(Type<UiImageNumberItem>& type) {
    type.Field("showZero", &UiImageNumberItem::showZero);
    type.Field("number", &UiImageNumberItem::number);
    type.Field("imgs", &UiImageNumberItem::imgs);
    type.Field("sprites", &UiImageNumberItem::sprites);
}

void UiImageNumberItem::UpdateSprites(int shown) {
    number = shown;
    UpdateSprites();
}

void UiImageNumberItem::UpdateSprites() {
    int rest = std::max(number, 0);
    // With three slots, 40 puts 0 in the units slot and 4 in the next; the third finds nothing
    // left and is hidden unless showZero is set. The units slot stays on, so zero still shows as
    // one digit.
    for (size_t slot = 0; slot < imgs.size(); ++slot, rest /= 10) {
        imgs[slot]->sprite = sprites[rest % 10];
        imgs[slot]->object().SetActive(showZero || slot == 0 || rest > 0);
    }
}

}  // namespace vantoria
