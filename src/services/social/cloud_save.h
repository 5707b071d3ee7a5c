#pragma once

#include <functional>

namespace vantoria {

// The player's save in the cloud. A new installation that could not read the cloud may be facing years of progress
// there, so its automatic saves are held back until the cloud proves empty or the player saves or loads by hand.
struct CloudSave {
    // For a save that has no user id yet: takes the cloud's, or else makes a new player.
    static void RestoreOrCreateUser(std::function<void()> onDone);
    // After a purchase.
    static void SaveAutomatically();
    // Sends what a purchase could not save while the cloud could not be read.
    static void AfterSignIn();

    static void SaveByHand(std::function<void(bool isSuccess)> callback);
    // True when the cloud held a sound save, which has then replaced the local one: the game should start afresh.
    static void LoadByHand(std::function<void(bool isSuccess)> callback);
};

}  // namespace vantoria
