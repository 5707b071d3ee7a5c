#pragma once

#include <optional>
#include <string>

#include "engine/core/system.h"

namespace vantoria {

// A hook that fails is logged and the game goes on, but not when it failed on a missing or malformed asset: that would
// leave the player on a screen that never finishes. The first such failure is kept here, and ends the frame.
class AssetFailure : public System<AssetFailure> {
public:
    void Note(std::string_view what) {
        if (!first) first = what;
    }
    // For the engine, once the frame's changes are saved.
    void ThrowIfNoted() {
        if (first) throw Error("{}", *std::exchange(first, std::nullopt));
    }

private:
    std::optional<std::string> first;
};

}  // namespace vantoria
