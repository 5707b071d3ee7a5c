#pragma once

#include <deque>

#include "data/rewardable.h"

namespace vantoria {

class Text;

// The popup that reveals what the player has been given, item by item. Lists that come while it is open wait their
// turn.
class UIShowReward : public Component {
public:
    static inline Ref<UIShowReward> ins;

    Ref<Object> root, trRewards;
    Ref<Object> prefab;  // Has a LICItem.
    Ref<Text> txtCloseMsg;
    float rewardShowTime = 0.2F;

    static void Describe(Type<UIShowReward>& type);

    void Show(const Rewardable::Q& reward) { Show(std::vector{reward}); }
    void Show(std::vector<Rewardable::Q> rewards);
    // While the holder lives and has not let go, reveals wait, even across a change of scene: a battle holds them back
    // from the player until its result is up, as a popup over the fight would take the next touch meant for the plane.
    // What they show has been granted already.
    static void HoldBack(const Tracked& holder) { holdingBack = &holder; }
    static void LetGo();
    // The popup calls this once it has appeared.
    void ShowRewards() { Restart(reveal, Reveal()); }
    // Does nothing until the reveal is over.
    void Hide();

private:
    void OnCreate() override;
    void OnStart() override;
    Routine Reveal();

    static inline Ref<const Tracked> holdingBack;
    static inline std::deque<std::vector<Rewardable::Q>> heldBack;

    std::deque<std::vector<Rewardable::Q>> queue;
    std::vector<Ref<Object>> trLICItems;
    bool canHide = false;
    RoutineHandle reveal;
};

}  // namespace vantoria
