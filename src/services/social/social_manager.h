#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace vantoria {

// Sign-in, achievements, the leaderboard and the cloud save.
class SocialManager : public Component {
public:
    static inline Ref<SocialManager> ins;

    void UnlockAchievement(const std::string& key, std::function<void(bool)> callback = {});
    void ReportLeaderboard(int64_t score, std::function<void(bool)> callback = {});
};

}  // namespace vantoria
