#pragma once

#include "data/rewardable.h"

namespace vantoria {

class Button;
class Image;
class Irewardable;
class Text;

// The button of an equipped consumable.
class RewardableBtn : public Component {
public:
    static void Describe(Type<RewardableBtn>& type);

    // With no entry the button is empty and disabled.
    void Init(std::shared_ptr<Rewardable::S> entry);
    void UpdateQuantityText();
    void UpdateCool(float ratio);
    void Use(Irewardable& user);

private:
    Ref<Image> img_icon, img_cool;
    Ref<Text> txt_quantity;
    Ref<Button> btn;
    std::shared_ptr<Rewardable::S> s;
};

}  // namespace vantoria
