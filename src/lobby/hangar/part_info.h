#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace vantoria {

class Image;
class RewardIconUi;
class UiFlightPartDetail;
class VehiclePart;

// The part in the selector's focus, with the button that buys or upgrades it for the plane on show.
class UiFlightPartInfo : public Component {
public:
    Ref<UiFlightPartDetail> uiDetail;
    Ref<RewardIconUi> btn_buy, btn_upgrade;  // Either may be left out.
    Ref<Image> img_bg;
    AudioClip ac_buy, ac_upgrade;

    Ref<VehiclePart> part;  // The template, whose own record serves as the preview.

    static void Describe(Type<UiFlightPartInfo>& type);

    void Init(VehiclePart& shown, int lv);
    void OnClick_buy();
    void OnClick_upgrade();
};

}  // namespace vantoria
