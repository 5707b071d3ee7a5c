/*
 * Turns a list of stats into pooled rows under liRoot, and shows such a list in a popup. UpdateUi
 * hands the old rows back to the pool, then looks up the DataInfo of each stat by its type and has
 * AddRow fill a row from both. The stat brings the numbers and texts, the DataInfo the bar's range
 * and the layout. UiStatDetail switches its rootGo on and passes the stats along.
 */
#include "lobby/hangar/stat_list.h"

#include "engine/assets/localization.h"
#include "engine/core/number_text.h"
#include "engine/core/strings.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/pool_manager.h"
#include "lobby/asset_rules.h"

namespace vantoria {
namespace {

// A missing child is skipped, so rows may lack the optional ones; a child that is found must carry
// a Text.
void WriteInto(const Object& row, std::string_view child, std::string_view text) {
    if (const Object* found = row.FindBelow(child)) found->Get<Text>()->SetText(text);
}

}  // namespace

void StatList::DataInfo::Describe(Type<DataInfo>& type) {
    type.Field("statType", &DataInfo::statType);
    type.Field("showValInTitle", &DataInfo::showValInTitle);
    type.Field("showSlide", &DataInfo::showSlide);
    type.Field("minVal", &DataInfo::minVal);
    type.Field("maxVal", &DataInfo::maxVal);
}

float StatList::DataInfo::FillAt(float value) const {
    // From 100 to 300, a value of 150 fills 0.25, and 350 is held at 1. A minVal above maxVal
    // works too, and the bar then fills as the value falls. Equal bounds would divide by zero, so
    // they give an empty bar.
    return maxVal == minVal ? 0 : std::clamp((value - minVal) / (maxVal - minVal), 0.0F, 1.0F);
}

void StatList::Describe(Type<StatList>& type) {
    type.Field("liRoot", &StatList::liRoot);
    type.Field("liTxtP", &StatList::liTxtP);
    type.Field("dataInfos", &StatList::dataInfos);
    type.Check(&StatList::CheckAsset);
}

void StatList::CheckAsset(AssetCheck& check) const {
    RequireRowTemplate(check, liTxtP.get(), liRoot.get());
    check.Require(!liTxtP || liTxtP->FindBelow("txt_title"), "the row template needs a txt_title");
}

std::string StatList::FillCodes(std::string text, const Stat::S& stat) {
    const std::pair<std::string_view, std::string> codes[] = {{"[c/i]", FloatText(stat.c) + "/" + FloatText(stat.m)},
                                                              {"[c]", GroupedText(stat.c)},
                                                              {"[c1]", GroupedText(stat.c, 1)},
                                                              {"[c2]", GroupedText(stat.c, 2)},
                                                              {"[cp]", GroupedText(stat.c * 100, 1) + "%"}};
    // Each code includes its closing bracket, so [c] does not match inside [c1]. For [cp] a stat.c
    // of 0.25 has become 25.
    for (const auto& [code, value] : codes) text = ReplaceAll(text, code, value);
    return text;
}

void StatList::UpdateUi(const Stat::List& stats) {
    statSs = stats;
    PoolManager::ins->ReturnObjsToPool(lis);
    for (const std::shared_ptr<Stat::S>& stat : statSs) {
        // Rows keep the order of the stats, not of dataInfos; of two infos for one type the first
        // is used.
        const auto info = std::ranges::find(dataInfos, stat->t, &DataInfo::statType);
        if (info != dataInfos.end()) AddRow(*stat, *info);
    }
}

void StatList::AddRow(const Stat::S& stat, const DataInfo& info) {
    Object& row = PoolManager::ins->GetObjectFromPool(*liTxtP, *liRoot);
    lis.emplace_back(row);

    const std::string& title = Translate(stat.r().localizeTitle);
    const std::string value = FillCodes(JLang::ToStr(stat.r().desc), stat);
    WriteInto(row, "txt_title", info.showValInTitle ? title + " " + value : title);
    WriteInto(row, "txt_val", value);
    WriteInto(row, "txt_level", FloatText(stat.l));
    if (const Object* bar = row.FindBelow("img_slideBar")) {
        // Zero is written even without a slide, or a row from the pool could keep the fill of its
        // last stat.
        bar->Get<Image>()->fillAmount = info.showSlide ? info.FillAt(stat.c) : 0;
    }
}

void UiStatDetail::Describe(Type<UiStatDetail>& type) {
    type.Field("rootGo", &UiStatDetail::rootGo);
    type.Field("statList", &UiStatDetail::statList);
    type.Action("Hide", &UiStatDetail::Hide);
}

void UiStatDetail::OnCreate() {
    ins = this;
    Hide();
}

void UiStatDetail::Show(const Stat::List& stats) {
    rootGo->SetActive(true);
    statList->UpdateUi(stats);
}

}  // namespace vantoria
