#pragma once

#include <functional>
#include <set>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/system.h"

namespace vantoria {

enum class Service { Store, Ads, SignIn, Games, Cloud, Review, Analytics, Spreadsheet };

// What the desktop's stand-ins for the phone's services share: like the real ones they answer late, and can fail.
class StandIns : public System<StandIns> {
public:
    void SetFailing(Service service, bool fails);
    bool IsFailing(Service service) const { return failing.contains(service); }
    // Not failing, and with a network.
    bool Works(Service service) const;

    // On a later frame, and no sooner than in that many unscaled seconds.
    void Later(std::function<void()> call, float seconds = 0);
    // For the engine's frame.
    void Answer();

    // What a service would keep on its server, as a JSON object in the data folder. Empty when there is none yet.
    static Json ReadLedger(std::string_view file);
    static bool WriteLedger(std::string_view file, const Json& ledger);

private:
    struct Call {
        std::function<void()> run;
        double dueTime = 0;
    };

    std::set<Service> failing;
    std::vector<Call> calls;
};

}  // namespace vantoria
