/*
 * Each late update finds the first active frame, works out the view that fits the subject into it,
 * and moves the camera there. With no active frame, or one without area, the camera stays as it
 * is.
 */
#include "lobby/hub/view_framing.h"

#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "engine/ui/rect_transform.h"

namespace vantoria {
namespace {

constexpr float kGlideRate = 12;

}  // namespace

void ViewFraming::Describe(Type<ViewFraming>& type) {
    type.Field("camera", &ViewFraming::camera);
    type.Field("frames", &ViewFraming::frames);
    type.Field("subjectSize", &ViewFraming::subjectSize);
    type.Field("distance", &ViewFraming::distance);
}

void ViewFraming::OnLateUpdate() {
    const auto shown = std::ranges::find_if(frames, [](const auto& frame) { return frame->object().isActive(); });
    if (shown == frames.end()) return;
    const Rect frame = (*shown)->screenRect();
    if (frame.width <= 0 || frame.height <= 0) return;
    // The first fit jumps straight to its goal. Later ones ease at the same pace at any frame
    // rate: 1/60 s covers 1 - exp(-0.2), about 18% of the way.
    Fit(frame, isFitted ? 1 - std::exp(-kGlideRate * Time::unscaledDeltaTime()) : 1);
    isFitted = true;
}

void ViewFraming::Fit(const Rect& frame, float blend) {
    const Rect screen = camera->pixelRect();
    // The tighter side decides. A subject of 10 by 4 in a frame of 1000 by 200 pixels gives
    // max(0.01, 0.02), so the height fills the frame.
    const float unitsPerPixel = std::max(subjectSize.x / frame.width, subjectSize.y / frame.height);
    const float fieldOfView = 2 * glm::degrees(std::atan(screen.height / 2 * unitsPerPixel / distance));
    const Vec3 shift((screen.center() - frame.center()) * unitsPerPixel, 0);

    camera->fieldOfView = std::lerp(camera->fieldOfView, fieldOfView, blend);
    camera->object().SetLocalPosition(glm::mix(camera->object().localPosition(), shift, blend));
}

}  // namespace vantoria
