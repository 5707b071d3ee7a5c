#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace vantoria {

class RectTransform;
class Text;

// Shows one of several choices, and all of them in a list when it is clicked.
class Dropdown final : public Selectable {
public:
    Ref<Text> caption;
    Ref<Object> overlay;      // A canvas of its own, so that the list lies over everything.
    Ref<RectTransform> list;  // On the overlay.
    Ref<Object> item;         // The template of a row: a Toggle with a Text below it.
    Binding onValueChanged;
    Event<int> changed;

    static void Describe(Type<Dropdown>& type);

    const std::vector<std::string>& options() const { return options_; }
    void SetOptions(std::vector<std::string> options);
    int value() const { return value_; }
    // Held to the options that there are. Tells the listeners when it is a change.
    void SetValue(int value);

    void Open();
    void Close();

    const Binding& binding() const override { return onValueChanged; }
    void OnPointerClick(const PointerEvent&) override { Open(); }

private:
    void OnEnable() override;
    void ShowValue();
    void AddRow(int index);
    void PlaceList();

    std::vector<std::string> options_;
    int value_ = 0;
};

}  // namespace vantoria
