/*
 * Lets the player choose, preview and equip a part for one slot of the plane on show. Show keeps
 * the slot's index, collects the templates that fit, focuses one and builds a pooled row for each,
 * so that parts and liInss run in the same order. A click on a row moves the focus and refreshes
 * the marks. Equipping, buying and upgrading change a record first and then call CommitChange,
 * which saves, redraws and raises the flight update. Rows and info panel reach the selector
 * through ins, which OnCreate sets.
 */
#include "lobby/hangar/part_selector.h"

#include "combat/flight/flight.h"
#include "combat/vehicles/vehicle_part.h"
#include "data/balance.h"
#include "data/user.h"
#include "engine/assets/localization.h"
#include "engine/assets/templates.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/game_manager.h"
#include "foundation/pool_manager.h"
#include "foundation/widgets/ui_star.h"
#include "lobby/asset_rules.h"
#include "lobby/hangar/part_detail.h"
#include "lobby/hangar/part_info.h"
#include "lobby/hangar/slot_panel.h"
#include "lobby/hub/lobby_manager.h"

namespace vantoria {
namespace {

std::vector<Ref<VehiclePart>> PartsThatFit(const VehicleSlot& slot) {
    std::vector<Ref<VehiclePart>> fitting;
    for (VehiclePart* part : Templates::Get().LoadAll<VehiclePart>("Parts")) {
        // Type and size must both be equal, so a large slot does not take a smaller part.
        if (part->type == slot.type && part->size == slot.size) fitting.emplace_back(part);
    }
    return fitting;
}

int OwnedLevelOf(const VehiclePart& part) {
    const std::shared_ptr<PartRecord> record = OwnedRecordOf(part);
    // A part that is not owned is previewed at level 1.
    return record ? record->l : 1;
}

std::string_view FamilyTermOf(const VehiclePart& part) {
    // The result is used as a localization term. Util parts share one family, whatever their tag0.
    return part.type == PartType::Util ? "Utility" : EnumName(part.tag0);
}

}  // namespace

std::shared_ptr<PartRecord> OwnedRecordOf(const VehiclePart& part) {
    // Only the plane on show is searched, so a part owned on another plane counts as not owned
    // here. Records and templates are matched by the name of the template's object.
    for (const std::shared_ptr<PartRecord>& record : LobbyManager::ins->v->s->partSs) {
        if (record->id.content() == part.object().name) return record;
    }
    return nullptr;
}

void PartStyle::Describe(Type<PartStyle>& type) {
    type.Field("type", &PartStyle::type);
    type.Field("title", &PartStyle::title);
    type.Field("liBg", &PartStyle::liBg);
    type.Field("liBgH", &PartStyle::liBgH);
    type.Field("equiped", &PartStyle::equiped);
    type.Field("infoBg", &PartStyle::infoBg);
    type.Field("star", &PartStyle::star);
}

void UiFlightPartSelectorNew::Describe(Type<UiFlightPartSelectorNew>& type) {
    using Selector = UiFlightPartSelectorNew;
    type.Field("root", &Selector::root);
    type.Field("liRoot", &Selector::liRoot);
    type.Field("liP", &Selector::liP);
    type.Field("txt_title", &Selector::txt_title);
    type.Field("uiFlightPartInfo", &Selector::uiFlightPartInfo);
    type.Field("refs", &Selector::refs);
    type.Action("Hide", &Selector::Hide);
    type.Check(&Selector::CheckAsset);
}

void UiFlightPartSelectorNew::CheckAsset(AssetCheck& check) const {
    RequireRootBelow(check, *this, root.get());
    RequireRowTemplate(check, liP.get(), liRoot.get());
    for (const PartStyle& style : refs) RequireTerm(check, style.title);

    const Balance& tables = *Templates::Get().Load(kGlobalTemplate).GetInChildren<Balance>();
    for (const VehiclePart* part : Templates::Get().LoadAll<VehiclePart>("Parts")) {
        // A type without a look cannot be opened, since RefOf throws for it, so its parts need
        // none of these rules.
        if (std::ranges::count(refs, part->type, &PartStyle::type) == 0) continue;
        const std::string& id = part->object().name;
        check.Require(tables.FindPrice(id), "the part \"{}\" has no price row", id);
        // Buying clones this record together with its si, so any other value would put the new
        // part into a slot at once.
        check.Require(part->s->si == PartRecord::kNoSlot, "\"{}\" must have an si of -1, or it is bought equipped", id);
        RequireTerm(check, FamilyTermOf(*part));
    }
}

void UiFlightPartSelectorNew::OnCreate() {
    ins = this;
    root->SetActive(false);
    liP->SetActive(false);
}

const PartStyle& UiFlightPartSelectorNew::RefOf(PartType type) const {
    const auto found = std::ranges::find(refs, type, &PartStyle::type);
    if (found == refs.end()) throw Error("the part selector has no look for {} parts", EnumName(type));
    return *found;
}

void UiFlightPartSelectorNew::Show(int index, const VehicleSlot& slot) {
    root->SetActive(true);
    // Kept for OnClick_select, which equips into the slot that was opened last.
    slotIdx = index;
    parts = PartsThatFit(slot);
    txt_title->SetTerm(RefOf(slot.type).title);
    UiEquipAndConsumables::ins->MarkOpenSlot(&slot);

    // If nothing fits, the info panel is hidden and the list is empty, but the panel keeps the
    // part from its last focus.
    uiFlightPartInfo->object().SetActive(!parts.empty());
    // Takes the template behind the equipped part, not the part on the plane, because rows and
    // focus are compared with templates.
    if (!parts.empty()) Focus(slot.part ? *slot.part->s->p() : *parts.front());
    // Must come after Focus, as each row reads the focused part to decide whether it is marked.
    UpdateAllLis();
    RevealFocus();
}

void UiFlightPartSelectorNew::Hide() {
    root->SetActive(false);
    UiEquipAndConsumables::ins->MarkOpenSlot(nullptr);
}

void UiFlightPartSelectorNew::Focus(VehiclePart& part) {
    uiFlightPartInfo->Init(part, OwnedLevelOf(part));
}

void UiFlightPartSelectorNew::RevealFocus() {
    // The place in parts is also the place in liInss, so the third part is revealed through the
    // third row. A focus that is not among the parts scrolls nothing.
    const auto focused = std::ranges::find(parts, uiFlightPartInfo->part);
    ScrollView* list = liRoot->GetInParent<ScrollView>();
    if (list && focused != parts.end()) list->Reveal(RectTransform::Of(*liInss[focused - parts.begin()]));
}

void UiFlightPartSelectorNew::UpdateAllLis() {
    // The old rows have to leave liInss before new ones are added, or its places would no longer
    // match those in parts.
    PoolManager::ins->ReturnObjsToPool(liInss);
    for (const Ref<VehiclePart>& part : parts) {
        liInss.emplace_back(PoolManager::ins->GetObjectFromPool(*liP, *liRoot));
        liInss.back()->Get<UiFlightPartSelectorNewLi>()->Init(*part, OwnedLevelOf(*part));
    }
}

void UiFlightPartSelectorNew::OnClickLis(VehiclePart& part) {
    Focus(part);
    // The same parts stay listed, so the rows are kept and only their marks are brought up to
    // date.
    for (const Ref<Object>& row : liInss) row->Get<UiFlightPartSelectorNewLi>()->UpdateUi();
}

// Callers change the record first, since this saves it and reads the level back from it. The focus
// is set before the rows are rebuilt, for the same reason as in Show.
void UiFlightPartSelectorNew::CommitChange(VehiclePart& part) {
    User::ins->SaveLocal();
    Focus(part);
    UpdateAllLis();
    VantoriaEvent::UpdateFlightInfo();
}

void UiFlightPartSelectorNewLi::Describe(Type<UiFlightPartSelectorNewLi>& type) {
    using Li = UiFlightPartSelectorNewLi;
    type.Field("img_bg", &Li::img_bg);
    type.Field("img_icon", &Li::img_icon);
    type.Field("img_selected", &Li::img_selected);
    type.Field("txt_name", &Li::txt_name);
    type.Field("txt_tag0", &Li::txt_tag0);
    type.Field("txt_lv", &Li::txt_lv);
    type.Field("btn_select", &Li::btn_select);
    type.Field("selectedGo", &Li::selectedGo);
    type.Field("notOwnedGo", &Li::notOwnedGo);
    type.Field("uiStar", &Li::uiStar);
    type.Action("OnClick_this", &Li::OnClick_this);
    type.Action("OnClick_select", &Li::OnClick_select);
}

void UiFlightPartSelectorNewLi::Init(VehiclePart& shown, int lv) {
    part = shown;
    // This is the same template record that the info panel's Init writes. Both are given the level
    // from OwnedLevelOf, so the order of rows and focus does not change it.
    shown.s->l = lv;
    img_icon->sprite = shown.icon;
    txt_tag0->SetTerm(FamilyTermOf(shown));
    txt_name->SetText(PartName(shown));
    txt_lv->SetText(fmt::format("+{}", lv));
    // Reads part, so it can only run once that is set above.
    UpdateUi();

    const PartStyle& style = UiFlightPartSelectorNew::ins->RefOf(shown.type);
    img_bg->sprite = style.liBg;
    img_selected->sprite = style.liBgH;
    selectedGo->Get<Image>()->sprite = style.equiped;
    ShowPartStars(*uiStar, shown);
}

void UiFlightPartSelectorNewLi::UpdateUi() {
    const std::shared_ptr<PartRecord> record = OwnedRecordOf(*part);
    // One of three states shows: an owned part with an si of -1 gets the select button, one with
    // an si of 2 the equipped mark, and one without a record the not-owned mark. Any slot counts
    // as equipped, not just the open one.
    btn_select->object().SetActive(record && record->si < 0);
    selectedGo->SetActive(record && record->si >= 0);
    notOwnedGo->SetActive(!record);
    img_selected->object().SetActive(part == UiFlightPartSelectorNew::ins->uiFlightPartInfo->part);
}

void UiFlightPartSelectorNewLi::OnClick_this() {
    UiFlightPartSelectorNew::ins->OnClickLis(*part);
}

void UiFlightPartSelectorNewLi::OnClick_select() {
    const std::shared_ptr<PartRecord> record = OwnedRecordOf(*part);
    // A part that already sits in a slot is not moved to this one.
    if (!record || record->si >= 0) return;

    UiFlightPartSelectorNew& selector = *UiFlightPartSelectorNew::ins;
    Flight& plane = *LobbyManager::ins->v;
    // Whatever held the slot is released before the new record takes it, so that no two records
    // share an si. With slot 1 open, the record at 1 goes back to kNoSlot and this one becomes 1.
    for (const std::shared_ptr<PartRecord>& other : plane.s->partSs) {
        if (other->si == selector.slotIdx) other->si = PartRecord::kNoSlot;
    }
    record->si = selector.slotIdx;
    plane.EquipPart(record);
    // Comes last, so that the save and the redrawn rows include both the released and the newly
    // equipped record.
    selector.CommitChange(*part);
}

}  // namespace vantoria
