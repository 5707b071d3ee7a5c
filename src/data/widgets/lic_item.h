#pragma once

#include "data/rewardable.h"
#include "foundation/widgets/toast_stack.h"

namespace vantoria {

class Image;
class Text;

// One reward as an icon and a count.
class LICItem : public Component {
public:
    Ref<Image> imgIcon;
    Ref<Text> txtCount;
    Ref<Object> rootBonus;
    Rewardable::Q rQ;
    bool useShowAnim = false;  // It starts transparent, and waits for ShowAnim.
    bool isBonus = false;

    static void Describe(Type<LICItem>& type);

    // An item of that template from the pool, as the parent's last child.
    static LICItem& Take(const Object& original, Object& parent, const Rewardable::Q& reward, bool useShowAnim);

    void SetReward(Rewardable::Q reward, bool waitsForAnim, bool bonus);
    void ShowAnim();

private:
    void OnEnable() override { ShowReward(); }
    void ShowReward();
};

// A list of rewards, laid out when it starts and whenever it is given others after that.
class LIItem : public Component {
public:
    Ref<Object> root, prefab;
    std::vector<Rewardable::Q> rQs;
    std::vector<Ref<Object>> trChilds;

    static void Describe(Type<LIItem>& type);

    void SetRewards(std::vector<Rewardable::Q> rewards);

private:
    void OnCreate() override { prefab->SetActive(false); }
    void OnStart() override { LayOut(); }
    void LayOut();
};

// A toast that shows a Rewardable::Q.
class LICItemSequential : public LICVNTSequential {
public:
    Ref<Image> imgIcon;
    Ref<Text> txtCount;

    static void Describe(Type<LICItemSequential>& type);

    void SetData(const std::any& data) override;
};

}  // namespace vantoria
