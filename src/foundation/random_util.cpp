/*
 * Turns weights into a shuffled list of entry numbers, from which a pick draws one at random.
 */
#include "foundation/random_util.h"

#include <array>

#include "engine/core/random.h"

namespace vantoria {

RandomUtil::RandomUtil(std::span<const float> percents) {
    constexpr float kCopiesPerPercent = 1000;
    for (int entry = 0; entry < std::ssize(percents); ++entry) {
        // A weight of 0.5 gives 500 copies; a negative one counts as none.
        const float copies = std::max(percents[entry] * kCopiesPerPercent, 0.0F);
        indexes.insert(indexes.end(), static_cast<size_t>(copies), entry);
    }
    Random shuffler(Random::game().Bits());
    for (int count = static_cast<int>(indexes.size()); count >= 2; --count) {
        std::swap(indexes[shuffler.Range(0, count)], indexes[count - 1]);
    }
}

// Above 100 the second weight is negative, so the first entry is certain.
RandomUtil::RandomUtil(float percent) : RandomUtil(std::array{percent, 100 - percent}) {}

int RandomUtil::PickIndex() const {
    return indexes.empty() ? 0 : Random::game().Pick(indexes);
}

}  // namespace vantoria
