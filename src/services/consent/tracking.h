#pragma once

#include "engine/core/event.h"

namespace vantoria {

// Asks whether advertisers may track the player. Only Apple's phones have a dialog for it; elsewhere the answer is yes.
struct RequestTrackingAuthorizationPlugin {
    static inline Event<bool> OnRequestTA;

    static void RequestTrackingAuthorization() { RequestTA(true); }
    static void RequestTA(bool isAgree) { OnRequestTA.Raise(isAgree); }
    // For the native side.
    static void delegateMessageReceived(bool isAgree) { RequestTA(isAgree); }
};

struct FacebookManager {
    // No network of this build needs to be told.
    static void SetAdvertiserTrackingEnabled(bool) {}
};

}  // namespace vantoria
