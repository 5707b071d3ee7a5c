#pragma once

#include <functional>

#include "data/rewardable.h"

namespace vantoria {

class Image;
class Text;

// A reward's icon and quantity, and its name where there is room for one.
class RewardIconUi : public Component {
public:
    Ref<Image> img_icon;
    Ref<Text> txt_title, txt_quantity;

    static void Describe(Type<RewardIconUi>& type);

    void Init(const Rewardable::Q& reward);
    // Shows a balance, with its digits in groups.
    void UpdateUI(int quantity);
};

// A row of such icons.
class RewardIconsUi : public Component {
public:
    Ref<Object> rt;  // The row; its own object when empty.
    Ref<RewardIconUi> prefab;
    std::vector<Ref<RewardIconUi>> icons;

    static void Describe(Type<RewardIconsUi>& type);

    void Init(const std::vector<Rewardable::Q>& rewards);

private:
    void OnCreate() override { prefab->object().SetActive(false); }
};

// A panel that grants rewards as it opens, and shows them until they are claimed.
class RewardCollectUi : public Component {
public:
    static inline Ref<RewardCollectUi> ins;

    Ref<Object> rootRt;
    Ref<RewardIconsUi> rewardIconsUi;
    std::vector<Rewardable::Q> rqs;

    static void Describe(Type<RewardCollectUi>& type);

    void Show(std::vector<Rewardable::Q> rewards, std::function<void()> onHide);
    void Hide();
    void OnClick_claim() { Hide(); }

private:
    void OnCreate() override;

    std::function<void()> act_onHide;
};

}  // namespace vantoria
