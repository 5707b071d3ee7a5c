/*
 * Sends one web request with the player's and the game's identifiers, and passes the body to the
 * callback whether or not there was an error; RubiesOf then turns such a body into an amount.
 */
#include "sdk/reward.h"

#include "engine/core/number_text.h"
#include "engine/device/web.h"

namespace vantoria::Kelvro {

void Reward::connect(const std::string& uuid, const std::string& gameid, const std::string& url,
                     std::function<void(const std::string&)> callback) {
    constexpr float kTimeout = 5;
    constexpr size_t kLongestAnswer = 4096;
    const WebRequest request{url, {{"idx", uuid}, {"gameid", gameid}}, kTimeout, kLongestAnswer};
    Web::Get().Send(request, *this, [this, isSet = !url.empty(), callback](const WebAnswer& answer) {
        // A game that ships without a support address has nothing wrong with it.
        if (isSet && !answer.error.empty()) LogError("connection error : {}", answer.error);
        Remove();
        if (callback) callback(answer.body);
    });
}

// Text that does not parse and negative numbers both end at 0: "30" grants 30, "-5" nothing.
int Reward::RubiesOf(std::string_view answer) {
    return std::max(ParseInt(answer).value_or(0), 0);
}

}  // namespace vantoria::Kelvro
