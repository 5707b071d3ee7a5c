/*
 * Builds stacks of toasts from pooled rows. UISequentialManager::Show finds the stack for a type
 * and passes the data to Add, which takes a row from the pool, fills it, puts it first in childs,
 * starts its fade and slides the older rows up. When the fade completes, Return takes the row out
 * of childs and gives it back to the pool. PoolManager::ins and Utility::ins must be set before a
 * toast is added.
 */
#include "foundation/widgets/toast_stack.h"

#include "engine/scene/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/pool_manager.h"
#include "foundation/utility.h"

namespace vantoria {
namespace {

constexpr float kFadeSeconds = 0.3F;
constexpr float kSlideSeconds = 0.3F;

// The casts on a pointer give null when the type differs, but the last one throws
// std::bad_any_cast if the data holds none of the three types. The view may point into the data,
// so it must be used while that lives.
std::string_view TextOf(const std::any& data) {
    if (const auto* text = std::any_cast<std::string>(&data)) return *text;
    if (const auto* text = std::any_cast<const char*>(&data)) return *text;
    return std::any_cast<std::string_view>(data);
}

}  // namespace

void LICToastSequential::Describe(Type<LICToastSequential>& type) {
    type.Field("txtMsg", &LICToastSequential::txtMsg);
}

void LICToastSequential::SetData(const std::any& data) {
    txtMsg->SetText(TextOf(data));
}

void UiVNTSequential::Describe(Type<UiVNTSequential>& type) {
    type.Field("prefab", &UiVNTSequential::prefab);
    type.Field("fadeDelay", &UiVNTSequential::fadeDelay);
}

void UiVNTSequential::Add(const std::any& data) {
    LICVNTSequential& row = *PoolManager::ins->GetObjectFromPool(prefab->object(), object()).Get<LICVNTSequential>();
    row.SetData(data);
    RectTransform::Of(row.object()).anchoredPosition = {0, 0};
    childs.insert(childs.begin(), row);
    FadeOut(row);
    // The new row has place 0 and is already at the origin. Each older row has just moved one
    // index up, so each needs a new goal.
    for (int place = 1; place < std::ssize(childs); ++place) SlideTo(*childs[place], place);
}

// Return erases the row from childs, which is what ends this loop.
void UiVNTSequential::Clear() {
    while (!childs.empty()) Return(*childs.back());
}

void UiVNTSequential::FadeOut(LICVNTSequential& row) {
    const Ref<CanvasGroup> group = row.object().Get<CanvasGroup>();
    // A row from the pool may still be transparent from its last fade.
    group->alpha = 1;
    const auto fade = [group](float t) { group->alpha = 1 - t; };
    row.fade = Utility::ins->Ani_value(
        row.object(), kFadeSeconds, fade, [this, &row] { Return(row); }, fadeDelay);
}

void UiVNTSequential::SlideTo(LICVNTSequential& row, int place) {
    RectTransform& rect = RectTransform::Of(row.object());
    // With a height of 80, the row at place 2 goes to 160.
    const float goal = rect.rect().height * place;
    // Each step starts from where the row is now, so a slide that replaces another goes on without
    // a jump.
    const auto slide = [&rect, goal](float t) { rect.anchoredPosition = Lerp(rect.anchoredPosition, {0, goal}, t); };
    // Another toast may arrive in mid-slide. Without this stop, two animations with different
    // goals would pull at the row.
    row.slide.Stop();
    row.slide = Utility::ins->Ani_value(row.object(), kSlideSeconds, slide);
}

// The pool may hand the row out again at once, and its old animations must not act on the new toast.
void UiVNTSequential::Return(LICVNTSequential& row) {
    row.fade.Stop();
    row.slide.Stop();
    std::erase(childs, &row);
    PoolManager::ins->ReturnObjToPool(row.object());
}

void UISequentialManager::Describe(vantoria::Type<UISequentialManager>& type) {
    type.Field("sequentials", &UISequentialManager::sequentials);
}

void UISequentialManager::OnCreate() {
    // The first manager created stays the shared one while it lives.
    if (!ins) ins = this;
}

void UISequentialManager::Show(Type type, const std::any& data) {
    const auto found = sequentials.find(type);
    if (found == sequentials.end()) throw Error("there is no toast stack of type {}", EnumName(type));
    found->second->Add(data);
}

}  // namespace vantoria
