#pragma once

#include <span>

#include "data/actor.h"

namespace vantoria {

class Camera;
class Image;
class RectTransform;
class Text;

// How one kind of mark is shown.
struct MarkIcon {
    MarkType type = MarkType::None;
    Ref<Object> rtDefault, rtBoss;  // Widget templates.
    bool changeFactionColor = false;
    bool showOnlyEnemy = false;
    bool showDirMark = false;  // Out of view, it points the way from the edge of the aiming circle.
    float distTxtMaxDist = 0;  // Further off, the widget is hidden.

    static void Describe(Type<MarkIcon>& type);
};

// Follows one object on the screen.
class Mark : public Tracked {
public:
    using Type = MarkType;

    static constexpr int kGaugeChild = 2;  // Of its widget.

    // What a mark needs to know of this frame.
    struct Viewpoint {
        const Camera& camera;
        Vec3 planePosition;
        Vec2 screenCenter;
        float pixelsPerUnit = 1;
        float circleRadius = 0;
        bool refreshesTexts = false;
    };

    Type type;
    Ref<Object> tr;
    Ref<Actor> actor;  // None for a plain object.
    bool showMark;
    bool canTracking = false;  // Its widget was showing after the last update.
    bool isLOS = false;        // Inside the aiming circle.
    float dot = 0;             // How squarely the camera faces it, from -1 to 1.
    float dist = 0;            // From the player's plane.
    Ref<RectTransform> markRt;

    Mark(const MarkIcon& icon, Object& followed, Actor* actor, bool showMark);

    // A colour tints the icon, the name and the distance.
    void TakeWidget(const Object& original, Object& markRoot, std::string_view name, std::optional<Color> color);
    void Update(const Viewpoint& viewpoint);
    // For time attack, where a widget's third child is a gauge of hit points.
    void UpdateGauge();
    // Of distance texts that would cover one another, only the nearest object's can be read, so only that is shown.
    void YieldToNearer(std::span<const std::unique_ptr<Mark>> marks);
    // Gives the widget back.
    void OnRemoved();

private:
    void Tint(Color color);
    void Place(const Viewpoint& viewpoint, Vec3 position);
    void ShowAsPointer(bool isPointer, Vec2 outwards);
    void ShowHitPoints();
    // In the marks' root. Nothing while it has no such text on the screen.
    std::optional<Vec2> distanceTextPlace() const;

    const MarkIcon icon;
    Ref<Object> normalGo, dirGo;
    Ref<Text> txt_dist;
    Ref<Image> img_hpBar;
    Ref<RectTransform> distRt;
    Vec2 distHome;  // Where the template has the distance text.
};

// What is left of an actor's hit points, from 0 to 1.
float HitPointShare(const Actor& actor);

}  // namespace vantoria
