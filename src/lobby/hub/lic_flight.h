#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace vantoria {

class CanvasGroup;
class Flight;
class Image;
class Text;
class UiStar;
struct VehicleRecord;

// One plane in the hangar's list.
class LICFlight : public Component {
public:
    Ref<CanvasGroup> cg;
    Ref<Image> imgBg, imgIcon;
    Ref<Image> imgSelected, imgCrew, imgLock, imgChanged;
    Ref<Text> txtIdx;
    Ref<UiStar> uiStar;
    Sprite spSelectN, spSelectP;

    int idx = 0;             // From 1.
    Ref<Flight> f;           // The template.
    bool isChanged = false;  // Its plane is the one on show.

    static void Describe(Type<LICFlight>& type);

    void SetFlight(int place, Flight& plane, bool isShown);
    void Init();
    void HandlerChangeFlight(Flight& shown);
    void HandlerSelectFlight(Flight& /*selected*/) { Init(); }
    void ClickFlight();

private:
    void OnStart() override;
};

// A plane as a row that says whether it is ready to fly.
class UiFlightLi : public Component {
public:
    Ref<Text> txt_name, txt_state, txt_equip;
    Ref<Image> img_bar, img_equip;
    bool isRepairing = false;
    int idx = 0;

    static void Describe(Type<UiFlightLi>& type);

    void Init(int place, const VehicleRecord& s, std::function<void()> onEquip);
    void OnClick_equip();

private:
    std::function<void()> actOnEquip;
};

}  // namespace vantoria
