#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace vantoria::Kelvro {

// Asks the maker's support whether the player is owed something. The caller adds one to its own object for each
// request; it removes itself once it is answered.
class Reward : public Component {
public:
    // The answer comes on a later frame, and is the empty text when the request failed.
    void connect(const std::string& uuid, const std::string& gameid, const std::string& url,
                 std::function<void(const std::string& answer)> callback);

    // The rubies that an answer grants: 0 unless it is a whole number above 0 that fits an int.
    static int RubiesOf(std::string_view answer);
};

}  // namespace vantoria::Kelvro
