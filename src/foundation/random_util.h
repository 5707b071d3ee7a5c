#pragma once

#include <span>
#include <vector>

namespace vantoria {

// Draws one of several entries by their weights in percent, to a thousandth of a percent.
class RandomUtil {
public:
    explicit RandomUtil(std::span<const float> percents);
    // Two entries, of which the first has that chance.
    explicit RandomUtil(float percent);

    // Always one of the entries, also when the weights do not add up to 100; 0 when none has any weight.
    int PickIndex() const;
    bool Pick() const { return PickIndex() == 0; }

    // A thousand copies of an entry's number for each percent of its weight, shuffled.
    std::vector<int> indexes;
};

}  // namespace vantoria
