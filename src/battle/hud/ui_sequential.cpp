/*
 * Stacks short messages, drawing each line from a pool by its kind and giving it back once it has
 * faded. Add decides between punching the front line again and stacking a new one. Each punch
 * starts a fade that ends by taking the line out of inss, and StepDown then places lines by their
 * index there, so the order of that list is the order on screen.
 */
#include "battle/hud/ui_sequential.h"

#include "engine/scene/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/pool_manager.h"
#include "foundation/utility.h"

namespace vantoria {
namespace {

constexpr float kLineHeight = 80;
constexpr float kHoldSeconds = 2;
constexpr float kFadeSeconds = 0.3F;
constexpr float kStepSeconds = 0.3F;

}  // namespace

void UiSequential::Describe(vantoria::Type<UiSequential>& type) {
    type.Field("ps", &UiSequential::ps);
}

void UiSequential::OnCreate() {
    ins = this;
    for (const auto& [type, line] : ps) line->SetActive(false);
}

// A line that is switched off with the display never finishes its fade, and would be there for good afterwards.
void UiSequential::OnDisable() {
    if (PoolManager::ins && !object().root().isDoomed()) PoolManager::ins->ReturnObjsToPool(inss);
}

void UiSequential::Add(Type type, std::string_view msg) {
    if (!isActiveAndEnabled()) return;
    if (IsNewest(type, msg)) {
        // The old fade has to stop first, or it would still put the line away in the middle of its
        // new hold.
        newestFade.Stop();
        return Punch(*inss.front());
    }

    Object& line = PoolManager::ins->GetObjectFromPool(*ps.at(type), object());
    RectTransform::Of(line).anchoredPosition = {};
    line.Find("txt")->Get<Text>()->SetText(msg);
    inss.emplace(inss.begin(), line);
    newestType = type;
    Punch(line);
    StepDown();
}

// Lines punched earlier also leave earlier, and only the front one can be punched again, so
// newestType goes on describing the front line.
bool UiSequential::IsNewest(Type type, std::string_view msg) const {
    return !inss.empty() && inss.front() && newestType == type && inss.front()->Find("txt")->Get<Text>()->text() == msg;
}

// Shows the line at full strength, and fades it out after the hold.
void UiSequential::Punch(Object& line) {
    line.Get<CanvasGroup>()->alpha = 1;
    Utility::ins->Ani_punch(line, 5, 0.1F);
    const auto fade = [&line](float t) { line.Get<CanvasGroup>()->alpha = 1 - Clamp01(t); };
    const auto putAway = [this, &line] {
        // Only a line still in the list goes back to the pool from here, so one that has already
        // been taken out is not returned a second time.
        if (std::erase(inss, &line) > 0) PoolManager::ins->ReturnObjToPool(line);
    };
    newestFade = Utility::ins->Ani_value(line, kFadeSeconds, fade, putAway, kHoldSeconds);
}

void UiSequential::StepDown() {
    Utility::ins->Ani_value(object(), kStepSeconds, [this](float t) {
        // The list is read on every tick, so targets follow the current indices: the front line
        // goes to 0, the third to -160. Each tick moves on from the present place, and t = 1 lands
        // exactly on the target.
        for (size_t i = 0; i < inss.size(); ++i) {
            Vec2& place = RectTransform::Of(*inss[i]).anchoredPosition;
            place = Lerp(place, {0, -kLineHeight * static_cast<float>(i)}, t);
        }
    });
}

}  // namespace vantoria
