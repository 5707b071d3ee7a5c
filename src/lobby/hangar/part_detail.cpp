/*
 * Fills the view of a vehicle part, from a template or from an owned record. Both UpdateUI
 * overloads leave level, icon, stars and stats to ShowCommon and then write name and description
 * in their own way: a template's come from localized terms, an owned part's from the texts stored
 * on the part. Passive parts get a description and no stat list, and other parts the reverse.
 */
#include "lobby/hangar/part_detail.h"

#include "combat/vehicles/vehicle_part.h"
#include "engine/assets/localization.h"
#include "engine/core/number_text.h"
#include "engine/core/strings.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/widgets/ui_star.h"
#include "lobby/hangar/part_selector.h"
#include "lobby/hangar/stat_list.h"

namespace vantoria {
namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";
constexpr float kPunchSeconds = 0.1F;

bool IsPassive(const VehiclePart& part) {
    // Classes derived from VehiclePartStatChanger count as passive too.
    return dynamic_cast<const VehiclePartStatChanger*>(&part) != nullptr;
}

std::string ArgumentFor(const Stat::Param& param, const Stat::List& stats) {
    const std::shared_ptr<Stat::S> stat = StatStatic::Find(stats, param.t);
    // An empty text keeps the place of a missing stat, so the other values still meet their own
    // placeholders.
    if (!stat) return "";
    const std::string_view format = param.format;
    // Only these four formats go through FillCodes. With any other, the stat's c is shown as a
    // plain number.
    const bool isCode = format == "[c]" || format == "[c1]" || format == "[c2]" || format == "[cp]";
    return isCode ? StatList::FillCodes(param.format, *stat) : FloatText(stat->c);
}

std::string PreviewDescription(const VehiclePart& part) {
    std::vector<std::string> values;
    for (const Stat::Param& param : part.statParams) values.push_back(ArgumentFor(param, part.statSs));
    const std::vector<FormatArgument> arguments(values.begin(), values.end());
    // The spaces are replaced after the values are in, so those inside the values become no-break
    // ones too.
    return ReplaceAll(FormatWith(Translate(part.localizeDesc), arguments), " ", kNoBreakSpace);
}

std::string OwnedDescription(const VehiclePart& part) {
    // Only the first stat is used, and a part without stats counts as 0. A c of 0.256 gives 25.6
    // percent, which is rounded to 26 and shown for [c] as 0.26, while [cp] is made from the
    // unrounded 25.6.
    const float percent = part.statSs.empty() ? 0 : part.statSs.front()->c * 100;
    const std::string value = FloatText(static_cast<float>(RoundToInt(percent)) / 100);
    return ReplaceAll(ReplaceAll(JLang::ToStr(part.desc), "[c]", value), "[cp]", GroupedText(percent) + "%");
}

}  // namespace

std::string PartName(const VehiclePart& part) {
    return Localization::Get().HasTerm(part.localizeName) ? Translate(part.localizeName) : part.localizeName;
}

void ShowPartStars(UiStar& stars, const VehiclePart& part) {
    // Without a selector the stars keep the sprite that they have.
    if (UiFlightPartSelectorNew::ins) stars.SetSprite(UiFlightPartSelectorNew::ins->RefOf(part.type).star);
    // Sizes count from 0, so the smallest shows one star.
    stars.Set(static_cast<int>(part.size) + 1);
}

void UiFlightPartDetail::Describe(Type<UiFlightPartDetail>& type) {
    type.Field("txt_name", &UiFlightPartDetail::txt_name);
    type.Field("txt_id", &UiFlightPartDetail::txt_id);
    type.Field("txt_desc", &UiFlightPartDetail::txt_desc);
    type.Field("txt_lv", &UiFlightPartDetail::txt_lv);
    type.Field("img_icon", &UiFlightPartDetail::img_icon);
    type.Field("uiStar", &UiFlightPartDetail::uiStar);
    type.Field("statList", &UiFlightPartDetail::statList);
}

void UiFlightPartDetail::UpdateUI(const VehiclePart& part) {
    ShowCommon(part, *part.s);
    txt_name->SetText(PartName(part));
    txt_desc->SetText(IsPassive(part) ? PreviewDescription(part) : "");
}

void UiFlightPartDetail::UpdateUI(const PartRecord& s) {
    const VehiclePart* part = s.p();
    // A record whose template is not found leaves the view as it was.
    if (!part) return;
    ShowCommon(*part, s);
    if (txt_id) txt_id->SetText("id : " + s.id.content());
    txt_name->SetText(JLang::ToStr(part->fullName));
    txt_desc->SetText(IsPassive(*part) ? OwnedDescription(*part) : "");
}

void UiFlightPartDetail::ShowCommon(const VehiclePart& part, const PartRecord& record) {
    // Level 3 of 10 reads "3/10", and level 10 reads "MAX".
    txt_lv->SetText(record.l < record.maxL ? fmt::format("{}/{}", record.l, record.maxL) : "MAX");
    img_icon->sprite = part.icon;
    ShowPartStars(*uiStar, part);
    statList->object().SetActive(!IsPassive(part));
    if (!IsPassive(part)) statList->UpdateUi(part.statSs);
}

void UiFlightPartDetail::UpgradeSuccess() {
    Object& level = txt_lv->object();
    // A punch that is still running is ended and its scale undone first. Otherwise quick upgrades
    // would start from a level text that is already enlarged.
    KillTweens(level);
    level.SetLocalScale(Vec3(1));
    TweenPunchScale(level, Vec3(1), kPunchSeconds);
}

}  // namespace vantoria
