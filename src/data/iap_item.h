#pragma once

#include "data/save_records.h"

namespace vantoria {

// A timed offer for real money: a template under "IapItems/".
class IapItem : public Component {
public:
    using S = IapItemRecord;

    JLang::Data title;
    Sprite icon;
    std::string iapId, localizedPrice;
    float bonusRatio = 0;
    float dallar = 0;
    int startDay = 0;
    int durationDay = 0;
    bool isOnetimeOnly = false;
    bool showPopup = false;
    bool showIcon = false;
    Ref<Actor> actor;
    std::vector<Rewardable::Q> rewardableQs;

    static void Describe(Type<IapItem>& type);
};

}  // namespace vantoria
