#pragma once

#include "engine/scene/component.h"

namespace vantoria {

class Camera;
class RectTransform;

// Zooms and shifts the camera below it, so that the plane fills the room that the open screen leaves for it, whatever
// the shape of the window.
class ViewFraming : public Component {
public:
    Ref<Camera> camera;
    std::vector<Ref<RectTransform>> frames;  // The first that is on screen counts.
    Vec2 subjectSize{1};
    float distance = 1;  // From this object to the subject.

    static void Describe(Type<ViewFraming>& type);

private:
    void OnLateUpdate() override;
    void Fit(const Rect& frame, float blend);

    bool isFitted = false;
};

}  // namespace vantoria
