#pragma once

namespace vantoria::drive {

// Whoever holds the stick and the buttons while a script lets the battle run.
class Pilot {
public:
    virtual ~Pilot() = default;

    // Before every frame.
    virtual void Update() = 0;
    // Takes every finger off the glass.
    virtual void LetGo() = 0;
};

}  // namespace vantoria::drive
