#pragma once

#include "engine/scene/component.h"

namespace vantoria {

class Image;
class StatList;
class Text;
class UiStar;
class VehiclePart;
struct PartRecord;

// In the current language. A name that is no term stands for itself.
std::string PartName(const VehiclePart& part);
// One star for each step of the part's size, in the style of its type.
void ShowPartStars(UiStar& stars, const VehiclePart& part);

// A part's name, level and stars, over a weapon's stats or the words for what a passive part does.
class UiFlightPartDetail : public Component {
public:
    Ref<Text> txt_name, txt_id, txt_desc, txt_lv;
    Ref<Image> img_icon;
    Ref<UiStar> uiStar;
    Ref<StatList> statList;

    static void Describe(Type<UiFlightPartDetail>& type);

    // A template, at the level of its own record.
    void UpdateUI(const VehiclePart& part);
    // A part that is owned.
    void UpdateUI(const PartRecord& s);
    void UpgradeSuccess();

private:
    void ShowCommon(const VehiclePart& part, const PartRecord& record);
};

}  // namespace vantoria
