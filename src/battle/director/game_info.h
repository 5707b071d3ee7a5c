#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace vantoria {

// What the battle scene lends to every stage that is played in it.
class GameInfo : public Component {
public:
    static inline Ref<GameInfo> ins;

    Color uiBlue;
    std::vector<Ref<Object>> explosionPs;  // A plane's blast when it is hit for the last time, then its wreck's.
    std::vector<std::string> bgNames;      // Under "Bgs/": what a generated stage picks from.

    static void Describe(Type<GameInfo>& type);

private:
    void OnCreate() override { ins = this; }
    void CheckAsset(AssetCheck& check) const;
};

}  // namespace vantoria
