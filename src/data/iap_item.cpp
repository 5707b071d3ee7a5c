/*
 * Describes an offer's fields to the type system and ties a save's record to the offer's template
 * by name. Both IapItemRecord functions use the same folder, so each id that GetIds lists is one
 * that r can look up.
 */
#include "data/iap_item.h"

#include "data/template_ids.h"
#include "engine/scene/type.h"

namespace vantoria {

constexpr std::string_view kIapItemFolder = "IapItems";

void IapItem::Describe(Type<IapItem>& type) {
    type.Field("title", &IapItem::title);
    type.Field("icon", &IapItem::icon);
    type.Field("iapId", &IapItem::iapId);
    type.Field("localizedPrice", &IapItem::localizedPrice);
    type.Field("bonusRatio", &IapItem::bonusRatio);
    type.Field("dallar", &IapItem::dallar);
    type.Field("startDay", &IapItem::startDay);
    type.Field("durationDay", &IapItem::durationDay);
    type.Field("isOnetimeOnly", &IapItem::isOnetimeOnly);
    type.Field("showPopup", &IapItem::showPopup);
    type.Field("showIcon", &IapItem::showIcon);
    type.Field("actor", &IapItem::actor);
    type.Field("rewardableQs", &IapItem::rewardableQs);
}

// Searches again on each call and keeps no pointer in the record. The result is null when no
// template has the name n, as when a save names an offer that is gone, so callers have to test it.
IapItem* IapItemRecord::r() const {
    const Object* found = FindTemplate(kIapItemFolder, n);
    return found ? found->Get<IapItem>() : nullptr;
}

std::vector<std::string> IapItemRecord::GetIds() {
    return TemplateIds(kIapItemFolder);
}

}  // namespace vantoria
