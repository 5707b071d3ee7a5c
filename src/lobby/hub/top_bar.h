#pragma once

#include "engine/scene/component.h"
#include "foundation/vantoria_event.h"

namespace vantoria {

class LayoutGroup;
class RewardIconUi;

// The bar across the top of a screen, with the player's gold and rubies.
class UITop : public Component {
public:
    Ref<LayoutGroup> hlg_left;
    Ref<Object> btnBack;
    Ref<RewardIconUi> riRuby, riGold;
    bool useBack = false;

    static void Describe(Type<UITop>& type);

    void Init();
    void HandlerMoneyChanged();
    void OnClick_wallet(int shopType);

private:
    void OnStart() override;
};

// The badge on a button behind which a reward waits to be claimed.
class UINew : public Component {
public:
    using NewType = vantoria::NewType;

    Ref<Object> root;
    NewType type = NewType::None;

    static void Describe(Type<UINew>& type);

    void SetData();
    void HandlerUpdateNew(NewType changed);
    void Show() { root->SetActive(true); }
    void Hide() { root->SetActive(false); }

private:
    void OnStart() override;
    void CheckAsset(AssetCheck& check) const;
};

}  // namespace vantoria
