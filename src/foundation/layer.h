#pragma once

#include <cstdint>
#include <string_view>

namespace vantoria {

// The physics layers, and the masks of them that shots and target searches use.
struct Layer {
    static constexpr int kScenery = 0;
    static constexpr int kActor = 8;
    static constexpr int kEvading = 9;
    static constexpr int kProp = 10;
    static constexpr int kEnemy = 11;
    static constexpr int kReflector = 27;

    static constexpr uint32_t CharacterOnly = 1U << kActor;
    static constexpr uint32_t EnemyOnly = 1U << kEnemy;
    static constexpr uint32_t ObjAndScreen = 1U << kScenery | 1U << kProp | 1U << kEnemy | 1U << kReflector;

    // Each for a shooter with that tag.
    static constexpr uint32_t GetEnemy(std::string_view tag) { return tag == "A" ? EnemyOnly : CharacterOnly; }
    static constexpr uint32_t GetEnmeyAndStructure(std::string_view tag) {
        return tag == "A" ? 1U << kEvading | EnemyOnly : CharacterOnly;
    }
    static constexpr uint32_t GetEnmeyAndObj(std::string_view) { return 1U << kScenery | CharacterOnly; }
};

}  // namespace vantoria
