/*
 * Shows popups from a Data record and runs the actions of their buttons. UiPopupManager finds the
 * popup for a type, and UiPopup::Show stores the record in data, where the button handlers read it
 * later. The subclasses call that base Show first, then fill their widgets from data and start the
 * closing timer last. A click that closes the popup does so before its action runs, so an action
 * that shows the popup again is not undone.
 */
#include "foundation/widgets/ui_popup.h"

#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/utility.h"

namespace vantoria {
namespace {

constexpr float kDescHeightAlone = 360;
constexpr float kDescHeightShared = 240;
constexpr float kPriceShiftForIcon = 65;

// An empty text falls back to the default term. The label is set either way, so nothing stays from
// an earlier showing.
void SetLabel(Text& label, const std::string& text, std::string_view defaultTerm) {
    if (text.empty()) {
        label.SetTerm(defaultTerm);
    } else {
        label.SetText(text);
    }
}

// The action is taken by value: it may show this popup again, which replaces the record that it came from.
void RunAction(std::function<void()> action) {
    if (action) action();
}

}  // namespace

void UiPopup::Describe(Type<UiPopup>& type) {
    type.Field("rt", &UiPopup::rt);
    type.Action("Hide", &UiPopup::Hide);
    type.Action("OnClick_ok", &UiPopup::OnClick_ok);
    type.Action("OnClick_cancle", &UiPopup::OnClick_cancle);
}

void UiPopup::Show(Data shown) {
    data = std::move(shown);
    // The popup moves to the end of its parent's children. Without a parent there is no order to
    // change.
    if (const Object* parent = object().parent()) object().SetSiblingIndex(parent->childCount());
    rt->SetActive(true);
}

void UiPopup::Hide() {
    rt->SetActive(false);
}

void UiPopup::OnClick_ok() {
    // Hiding comes first: if the action shows this popup again, a later Hide would close the new
    // showing.
    if (data.useHide) Hide();
    RunAction(data.actOnOk);
}

void UiPopup::OnClick_cancle() {
    Hide();
    RunAction(data.actOnCancle);
}

void UiPopup::HideAfterDuration() {
    // The popup is the owner of the call, so the captured this is not used once the popup is gone.
    // The duration is a float, which selects the overload in seconds and not the one in frames.
    if (data.duration > 0) Utility::ins->DelayCall(*this, data.duration, [this] { Hide(); });
}

void UiPopupAlert::Describe(Type<UiPopupAlert>& type) {
    type.Inherit<UiPopup>();
    type.Field("txt_title", &UiPopupAlert::txt_title);
    type.Field("txt_desc", &UiPopupAlert::txt_desc);
    type.Field("txt_price", &UiPopupAlert::txt_price);
    type.Field("img_price_icon", &UiPopupAlert::img_price_icon);
    type.Field("btn_no", &UiPopupAlert::btn_no);
    type.Field("btn_yes", &UiPopupAlert::btn_yes);
    type.Field("txt_no", &UiPopupAlert::txt_no);
    type.Field("txt_yes", &UiPopupAlert::txt_yes);
}

void UiPopupAlert::Show(Data shown) {
    // The record is moved into data here, so everything below must read data and not shown.
    UiPopup::Show(std::move(shown));
    const bool showsTitle = txt_title && !data.title.empty();
    // The title wins: a record with both a title and a price shows only the title. A text widget
    // that is not set counts as nothing to show.
    const bool showsPrice = !showsTitle && txt_price && !data.price.empty();
    // These parts are switched off as well as on, since the popup is reused and may still show
    // those of the last record.
    if (txt_title) txt_title->object().SetActive(showsTitle);
    if (txt_price) txt_price->object().SetActive(showsPrice);
    if (img_price_icon) img_price_icon->object().SetActive(showsPrice && data.priceIcon);
    if (showsTitle) txt_title->SetText(data.title);
    if (showsPrice) ShowPrice();

    // Unlike the title, price and icon, the description and both buttons with their labels are
    // used without a test, so the scene must set them.
    txt_desc->object().SetActive(!data.desc.empty());
    txt_desc->SetText(data.desc);
    // The description is 240 high when it shares the popup with a title or price, and 360 when it
    // stands alone.
    RectTransform::Of(txt_desc->object()).size.y = showsTitle || showsPrice ? kDescHeightShared : kDescHeightAlone;

    SetLabel(*txt_no, data.cancel, "Cancel");
    SetLabel(*txt_yes, data.ok, "Ok");
    btn_no->object().SetActive(data.actOnOk != nullptr);
    btn_yes->object().SetActive(true);
    HideAfterDuration();
}

// Called only when showsPrice holds, so txt_price is known to be set.
void UiPopupAlert::ShowPrice() {
    txt_price->SetText(data.price);
    RectTransform& price = RectTransform::Of(txt_price->object());
    // The text moves to x 65 to make room for an icon and back to 0 without one, so no shift is
    // left from an earlier showing. Its height stays as it was.
    price.SetLocalPosition({data.priceIcon ? kPriceShiftForIcon : 0, price.localPosition().y});
    if (img_price_icon) img_price_icon->sprite = data.priceIcon;
}

void UiPopupToast::Describe(Type<UiPopupToast>& type) {
    type.Inherit<UiPopup>();
    type.Field("txt_title", &UiPopupToast::txt_title);
}

void UiPopupToast::Show(Data shown) {
    UiPopup::Show(std::move(shown));
    // An empty title leaves the text as it was.
    if (txt_title && !data.title.empty()) txt_title->SetText(data.title);
    HideAfterDuration();
}

void UiPopupManager::Describe(vantoria::Type<UiPopupManager>& type) {
    type.Field("popups", &UiPopupManager::popups);
}

UiPopup& UiPopupManager::PopupOf(Type type) const {
    // find leaves the map unchanged for an unknown type, where operator[] would add an empty entry
    // and could not be used in a const method.
    const auto found = popups.find(type);
    if (found == popups.end()) throw Error("there is no popup of type {}", EnumName(type));
    return *found->second;
}

}  // namespace vantoria
