#pragma once

#include "data/kinds.h"
#include "data/stat.h"

namespace vantoria {

class Rigidbody;
class Shot;

// Whatever has a name and an icon, and in a battle a side and a mark. Its side is its object's tag: "A" is the
// player's, "R" the enemy's, and "H" is hostile to all.
class Actor : public Component {
public:
    // Show is the lobby's display: no behaviour and no physics.
    enum class Mode { Playable, Show, Dummy };

    int viewId = 0;  // Unique in a battle; 0 until one is taken.
    MarkType markType = MarkType::None;
    Mode mode = Mode::Playable;
    Sprite icon;
    std::string localizeName, localizeDesc;  // Terms.
    JLang::Data fullName;
    JLang::LongData desc;
    float radius = 0;
    Vec3 uiMarkOffset, centerOffset;
    bool isLocal = false;          // The player's own plane.
    bool isAi = false;             // Steered by an automatic pilot.
    bool isOwnedByPlayer = false;  // The player's plane or one of the crew.
    bool isBoss = false;
    bool isElite = false;
    bool isImportant = false;  // The stage ends when it dies.
    Ref<Rigidbody> rg;
    std::shared_ptr<Stat::S> hpS, moV, spD, AcL;  // Hit points, manoeuvre, speed and acceleration.
    Event<Actor&> onDestory;
    std::vector<Ref<Shot>> shots;  // Those homing at it.

    static void Describe(Type<Actor>& type);

    Object& tr() const { return object(); }
    // What is destroyed because the game is ending leaves the display alone.
    static bool isApplicationQuitting();
    void OnActorDestroyed() { onDestory.Raise(*this); }

private:
    void CheckTerms(AssetCheck& check) const;
};

}  // namespace vantoria
