#pragma once

#include "engine/scene/component.h"

namespace vantoria {

class Image;
class Mark;
class Text;

// One look of the target panel. Each of its widgets may be left out.
class UITargetInfoRoot : public Component {
public:
    static void Describe(Type<UITargetInfoRoot>& type);

    void Show(const Mark& mark);
    void Hide() { object().SetActive(false); }

private:
    Ref<Text> txtName, txtDist;
    Ref<Image> imgHpBar;
};

// The name, distance and hit points of the tracked target.
class UITargetInfo : public Component {
public:
    enum class Type { Default, Boss, Elite };

    struct Root {
        Type type = Type::Default;
        Ref<UITargetInfoRoot> root;

        static void Describe(vantoria::Type<Root>& type);
    };

    static void Describe(vantoria::Type<UITargetInfo>& type);

    void SetTarget(const Mark* mark);
    void AllHide();

private:
    void OnCreate() override { AllHide(); }

    std::vector<Root> roots;
};

}  // namespace vantoria
