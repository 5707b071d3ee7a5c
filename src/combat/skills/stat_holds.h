#pragma once

#include "data/stat.h"

namespace vantoria {

// Keeps an actor's stats at forced values for a while. However the holds overlap, the lowest counts, and when the last
// has ended the stat has the value that it had before the first. They also end when the actor is switched off.
class StatHolds : public Component {
public:
    // The object's own, added on first use.
    static StatHolds& On(Object& actor);

    void Hold(const std::shared_ptr<Stat::S>& stat, float value, float seconds);

private:
    struct Entry {
        std::shared_ptr<Stat::S> stat;
        float realValue = 0;
        float value = 0;
        float secondsLeft = 0;
    };

    void OnUpdate() override;
    void OnDisable() override;
    // Ends the holds whose time is up, and sets every stat to what is left for it.
    void Settle();

    std::vector<Entry> holds;
};

}  // namespace vantoria
