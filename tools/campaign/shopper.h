#pragma once

#include <string>

namespace vantoria {
class Flight;
}

namespace vantoria::campaign {

class LobbyHand;

// Spends as an ordinary player would: on repair kits, on the best plane that has opened up, and evenly on that plane's
// gun, missiles, armour and rounds. It reads the save to decide, and changes it only by taps.
class Shopper {
public:
    enum class Mood { Saving, Desperate };

    explicit Shopper(LobbyHand& hand) : hand(hand) {}

    // Each starts and ends on the lobby's first screen.
    void ClaimRewards();
    // A saving player puts gold aside for a plane that is open but too dear; a desperate one spends it all.
    void VisitHangar(Mood mood);

private:
    void ClaimOne();
    void BuyPlane(const Flight& plane);
    void StockRepairKits();
    void FitParts();
    void UpgradeParts(int goldToKeep);
    void OpenSlot(int slotIdx);

    LobbyHand& hand;
};

// Of the kind that is equipped.
int RepairKitsLeft();

}  // namespace vantoria::campaign
