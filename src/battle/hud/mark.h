#pragma once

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

// Where the texts of the battle display stand, so that the next one keeps clear of them. In screen pixels.
struct TextRoom {
    std::vector<Rect> taken;
    std::optional<Vec2> sightsCenter;  // The lock ring and the crosshair, while they show.
    float sightsRadius = 0;

    bool IsFree(const Rect& ink) const;
};

// Where the letters of a text lie on the screen; nothing while it has none there.
std::optional<Rect> InkOnScreen(Text& text);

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
    // Called nearest mark first: a distance text that would run into a text already shown, or lie under the sights, is
    // hidden, since only the nearest object's can be read. The tracked target's stands below the sights, `sightsReach`
    // units from its middle.
    void KeepTextClear(TextRoom& room, std::optional<float> sightsReach);
    // Gives the widget back.
    void OnRemoved();

private:
    void Tint(Color color);
    void Place(const Viewpoint& viewpoint, Vec3 position);
    void ShowAsPointer(bool isPointer, Vec2 outwards);
    void ShowHitPoints();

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
