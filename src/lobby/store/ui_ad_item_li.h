#pragma once

#include "data/rewardable.h"
#include "lobby/store/ticking.h"

namespace vantoria {

class Button;
class LICItem;
class Text;

// A row whose reward is free for watching an advertisement, and comes round `coolTime` seconds after it was last
// taken. When that was is a date text in a field of a component of another object, named "Type.field" and found among
// the fields that the component lists, so that a component that a screen already has can keep it. An empty date has
// never been taken.
class UiAdItemLi : public Ticking {
public:
    Ref<Object> dateOwner;
    std::string dateField;
    int coolTime = 0;
    std::string adUnit;
    Rewardable::Q reward;
    Ref<LICItem> lICItem;
    Ref<Text> txtTimer;
    Ref<Button> btnGet;

    static void Describe(Type<UiAdItemLi>& type);

    bool IsClaimable() const;
    void GetReward();

private:
    void OnEnable() override;
    void Tick() override;
    // The component and the name of its field; none when dateField names nothing on dateOwner.
    std::pair<Component*, std::string_view> DateHolder() const;
    Scheduler::S Wait() const;
    void StampNow();
    void CheckAsset(AssetCheck& check) const;
};

}  // namespace vantoria
