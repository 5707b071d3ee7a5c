/*
 * Keeps the options and the index of the chosen one, and builds the rows of the list anew whenever
 * it opens. Open copies the template once per option, shows the overlay and then places the list.
 * A touched row closes the list and passes its index to SetValue, which updates the caption and
 * tells the listeners.
 */
#include "engine/ui/dropdown.h"

#include "engine/scene/type.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace vantoria {
namespace {

constexpr float kListGap = 8;

}  // namespace

void Dropdown::Describe(Type<Dropdown>& type) {
    type.Inherit<Selectable>();
    type.Field("value", &Dropdown::value_);
    type.Field("caption", &Dropdown::caption);
    type.Field("overlay", &Dropdown::overlay);
    type.Field("list", &Dropdown::list);
    type.Field("item", &Dropdown::item);
    type.Field("onValueChanged", &Dropdown::onValueChanged);
    type.Action("Close", &Dropdown::Close);
}

void Dropdown::OnEnable() {
    Close();
    ShowValue();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    // Falls back to the first option without telling the listeners.
    if (value_ >= std::ssize(options_)) value_ = 0;
    ShowValue();
}

void Dropdown::SetValue(int value) {
    // The max is applied last, so with no options the value is 0 and not -1.
    value = std::max(0, std::min(value, int(options_.size()) - 1));
    if (value == value_) return;
    value_ = value;
    ShowValue();
    onValueChanged.Invoke(value);
    changed.Raise(value);
}

void Dropdown::ShowValue() {
    caption->SetText(value_ >= 0 && value_ < std::ssize(options_) ? options_[value_] : "");
}

void Dropdown::Open() {
    if (overlay->activeSelf()) return;
    for (int i = 0; i < std::ssize(options_); ++i) AddRow(i);
    overlay->SetActive(true);
    PlaceList();
}

void Dropdown::Close() {
    overlay->SetActive(false);
    for (Object* row : list->object().children()) {
        row->SetActive(false);
        row->Destroy();
    }
}

void Dropdown::AddRow(int index) {
    Object& row = item->InstantiateInactive(&list->object());
    row.GetInChildren<Text>()->SetText(options_[index]);
    Toggle& choice = *row.Get<Toggle>();
    // Set before subscribing, so that marking the current choice does not close the list.
    choice.SetIsOn(index == value_);
    choice.changed.Subscribe(*this, [this, index](bool) {
        Close();
        SetValue(index);
    });
    row.SetActive(true);
}

// Below the box, or above it where the screen ends too soon.
void Dropdown::PlaceList() {
    RectTransform& screen = RectTransform::Of(*overlay);
    const Rect onScreen = RectTransform::Of(object()).screenRect();
    const Rect box = RectBetween(screen.ScreenToLocal(onScreen.min()), screen.ScreenToLocal(onScreen.max()));
    list->size.x = box.width;
    const float reach = kListGap + list->WantedHeight(box.width);
    // With the box at y 100 and a screen starting at 0, a list 80 high needs 88 and opens down;
    // one 120 high needs 128 and opens up.
    const bool opensDown = box.y - reach >= screen.rect().y;
    list->anchor = Anchor{};
    list->pivot = Alignment{{0, opensDown ? 1 : 0}};
    list->anchoredPosition = {box.x, opensDown ? box.y - kListGap : box.max().y + kListGap};
}

}  // namespace vantoria
