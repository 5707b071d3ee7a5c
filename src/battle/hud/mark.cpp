/*
 * Keeps one widget on the screen over the object it follows. TakeWidget fetches the widget from
 * the pool and finds its parts, and Update then hides it, places it over the object or turns it
 * into a pointer at the rim of the aiming circle. KeepTextClear runs on marks already placed, as
 * it measures where their texts stand, and all marks share one TextRoom that fills up as they go.
 * OnRemoved returns the widget and clears the references, after which the other calls do nothing.
 */
#include "battle/hud/mark.h"

#include "battle/hud/hud_texts.h"
#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/placement.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/jmethod.h"
#include "foundation/pool_manager.h"

namespace vantoria {
namespace {

// A mark this close to the edge of the aiming circle already counts as outside it.
constexpr float kCircleMargin = 20;
// From a pointer to its distance text, which stays on the inner side of it.
constexpr Vec2 kPointerTextReach{104, 76};

// Passes a missing object on as null, so a widget may lack any of the optional parts.
template <class T>
T* ComponentOf(const Object* object) {
    return object ? object->Get<T>() : nullptr;
}

}  // namespace

void MarkIcon::Describe(Type<MarkIcon>& type) {
    type.Field("type", &MarkIcon::type);
    type.Field("rtDefault", &MarkIcon::rtDefault);
    type.Field("rtBoss", &MarkIcon::rtBoss);
    type.Field("changeFactionColor", &MarkIcon::changeFactionColor);
    type.Field("showOnlyEnemy", &MarkIcon::showOnlyEnemy);
    type.Field("showDirMark", &MarkIcon::showDirMark);
    type.Field("distTxtMaxDist", &MarkIcon::distTxtMaxDist);
}

Mark::Mark(const MarkIcon& icon, Object& followed, Actor* actor, bool showMark)
    : type(icon.type), tr(followed), actor(actor), showMark(showMark), icon(icon) {
    // The bar follows each change at once, not just when texts are refreshed. OnRemoved ends the
    // subscription.
    if (showMark && actor && actor->hpS) actor->hpS->onCChanged.Subscribe(*this, [this](Stat::S&) { ShowHitPoints(); });
}

void Mark::TakeWidget(const Object& original, Object& markRoot, std::string_view name, std::optional<Color> color) {
    Object& widget = PoolManager::ins->GetObjectFromPool(original, markRoot);
    widget.SetActive(false);  // Until it has been placed.
    markRt = RectTransform::Of(widget);
    txt_dist = ComponentOf<Text>(JMethod::Search(widget, "txt_dist"));
    img_hpBar = ComponentOf<Image>(widget.Find("img_hpBar"));
    if (icon.showDirMark) {
        normalGo = widget.Find("normal");
        dirGo = widget.Find("dir");
    }
    // Read from the template, not the widget: a pooled widget may still have its text where an
    // earlier mark moved it.
    if (const auto* home = ComponentOf<RectTransform>(original.FindBelow("txt_dist"))) {
        distHome = home->anchoredPosition;
    }
    if (Text* txt_name = ComponentOf<Text>(widget.Find("txt_name"))) txt_name->SetText(name);
    if (txt_dist) {
        txt_dist->SetText("");
        distRt = RectTransform::Of(txt_dist->object());
    }
    ShowHitPoints();
    if (color) Tint(*color);
}

void Mark::Tint(Color color) {
    // Small text needs a paler tint than a shape to be read against the sky.
    constexpr float kTextPaleness = 0.65F;
    for (Graphic* graphic : markRt->object().GetAllInChildren<Graphic>(Inactive::Included)) {
        // A colour channel of 0.2 becomes 0.2 + 0.65 * 0.8 = 0.72 in a text and stays 0.2 in a
        // shape.
        graphic->color = dynamic_cast<Text*>(graphic) ? Lerp(color, kWhite, kTextPaleness) : color;
    }
}

void Mark::Update(const Viewpoint& viewpoint) {
    if (!showMark || !markRt) return;
    const Vec3 position = tr->drawnPose().position;
    dist = distance(viewpoint.planePosition, position);
    if (dist > icon.distTxtMaxDist || !tr->isActive()) {
        isLOS = false;
        markRt->object().SetActive(false);
    } else {
        Place(viewpoint, position);
        if (viewpoint.refreshesTexts && txt_dist) ShowDistance(*txt_dist, dist);
        if (viewpoint.refreshesTexts) ShowHitPoints();
    }
    // Read after placing, so a target outside the circle can still be tracked if its kind shows a
    // pointer.
    canTracking = markRt->object().activeSelf();
}

void Mark::Place(const Viewpoint& viewpoint, Vec3 position) {
    dot = glm::dot(viewpoint.camera.object().drawnPose().forward(), Normalized(position - viewpoint.planePosition));
    const Vec3 projected = viewpoint.camera.WorldToScreen(position);
    Vec2 offset = (Vec2(projected) - viewpoint.screenCenter) / viewpoint.pixelsPerUnit;
    // A point behind the camera is projected mirrored through the centre; turning it round makes
    // the pointer show the true side.
    if (projected.z < 0) offset = -offset;
    // An object exactly in line with the centre gives no direction, so the pointer goes to the
    // bottom of the circle.
    const Vec2 outwards = Normalized(offset) == Vec2{} ? Vec2{0, -1} : Normalized(offset);

    const bool isBehind = dot < 0;
    // With a radius of 650, an object in front counts as inside up to 630 units from the centre.
    // From there to 650 it is a pointer at its own place, and beyond that it is held at the rim.
    isLOS = !isBehind && length(offset) <= viewpoint.circleRadius - kCircleMargin;
    markRt->anchoredPosition =
        isBehind ? outwards * viewpoint.circleRadius : ClampLength(offset, viewpoint.circleRadius);
    markRt->object().SetActive(isLOS || icon.showDirMark);
    ShowAsPointer(!isLOS, outwards);
}

void Mark::ShowAsPointer(bool isPointer, Vec2 outwards) {
    if (!dirGo) return;
    dirGo->SetActive(isPointer);
    // Straight up gives 0 degrees and right gives -90, so the arrow in the widget has to be drawn
    // pointing up.
    if (isPointer) dirGo->SetLocalRotation(Euler(0, 0, degrees(std::atan2(-outwards.x, outwards.y))));
    if (normalGo) normalGo->SetActive(!isPointer);
    if (img_hpBar) img_hpBar->SetEnabled(!isPointer);
    // At the right rim, outwards is (1, 0) and the text goes to (-104, 0), towards the centre.
    if (distRt) distRt->anchoredPosition = isPointer ? -outwards * kPointerTextReach : distHome;
}

// Texts that merely touch don't collide. For the sights, the point of the text nearest their
// centre counts: with a radius of 30 around (0, 0), a text from x 40 to 90 at that height is 40
// away and free.
bool TextRoom::IsFree(const Rect& ink) const {
    const auto runsInto = [&](const Rect& other) {
        const Rect both = Overlap(ink, other);
        return both.width > 0 && both.height > 0;
    };
    if (std::ranges::any_of(taken, runsInto)) return false;
    return !sightsCenter || distance(glm::clamp(*sightsCenter, ink.min(), ink.max()), *sightsCenter) >= sightsRadius;
}

std::optional<Rect> InkOnScreen(Text& text) {
    if (!text.object().isActive() || text.text().empty()) return std::nullopt;
    RectTransform& rt = RectTransform::Of(text.object());
    const Rect shown = rt.screenRect();
    const Rect box = rt.placedRect();
    // An empty box would make the scale below divide by zero.
    if (box.width <= 0 || box.height <= 0) return std::nullopt;
    const TextLayout& layout = text.LayOut(box.size());
    // The layout is in the text's own units: a box 100 wide that covers 200 pixels gives 2, so ink
    // starting at 10 begins 20 pixels in.
    const Vec2 scale = shown.size() / box.size();
    return RectBetween(shown.min() + layout.inkMin() * scale, shown.min() + layout.inkMax() * scale);
}

void Mark::KeepTextClear(TextRoom& room, std::optional<float> sightsReach) {
    if (!txt_dist || !markRt || !markRt->object().isActive()) return;
    if (isLOS && distRt) {
        // Half the text's height is added so that its upper edge, not its middle, meets the reach:
        // 60 with a height of 20 gives -70. A home that is lower still wins, and without sights
        // the text returns home.
        const float belowSights = sightsReach ? -*sightsReach - distRt->size.y / 2 : distHome.y;
        distRt->anchoredPosition = {distHome.x, std::min(distHome.y, belowSights)};
    }
    const std::optional<Rect> ink = InkOnScreen(*txt_dist);
    const bool isFree = ink && room.IsFree(*ink);
    // Only the text component is switched off. Its object stays active, so InkOnScreen can measure
    // it again next time and the text can come back. A hidden text takes no room.
    txt_dist->SetEnabled(isFree);
    if (isFree) room.taken.push_back(*ink);
}

void Mark::UpdateGauge() {
    if (!markRt || !actor || markRt->object().childCount() <= kGaugeChild) return;
    const Object& gauge = markRt->object().child(kGaugeChild);
    // A gauge switched off in the widget is left alone.
    if (Image* image = gauge.activeSelf() ? gauge.Get<Image>() : nullptr) image->fillAmount = HitPointShare(*actor);
}

void Mark::ShowHitPoints() {
    if (img_hpBar) img_hpBar->fillAmount = actor ? HitPointShare(*actor) : 0;
}

// A tracked mark outlives its removal, and the widget may serve another mark by then.
void Mark::OnRemoved() {
    if (actor && actor->hpS) actor->hpS->onCChanged.Unsubscribe(*this);
    if (markRt && PoolManager::ins) PoolManager::ins->ReturnObjToPool(markRt->object());
    // With this null, Update, UpdateGauge and KeepTextClear return early and can't touch a widget
    // that now belongs to another mark.
    markRt = nullptr;
    normalGo = dirGo = nullptr;
    txt_dist = nullptr;
    img_hpBar = nullptr;
    distRt = nullptr;
}

float HitPointShare(const Actor& actor) {
    // A c of 150 and an mR of 0.004 give 0.6. An actor without hpS counts as empty.
    return actor.hpS ? Clamp01(actor.hpS->c * actor.hpS->mR) : 0;
}

}  // namespace vantoria
