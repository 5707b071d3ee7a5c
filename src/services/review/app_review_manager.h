#pragma once

#include "engine/scene/component.h"

namespace vantoria {

// Asks for a review in the store after enough visits to the lobby, until the player has been through it once.
class AppReviewManager : public Component {
public:
    static inline Ref<AppReviewManager> Instance;

    // The visits on which to ask, ascending. From the last one on, every visit asks.
    std::vector<int> checkCounts;

    static void Describe(Type<AppReviewManager>& type);

    // Counts a visit, and asks when that is due.
    void ShowAppReview();
    // Counts a visit, and tells whether asking is due.
    bool CheckAppReview();
    // For a developer who wants to be asked again.
    void Reset();

private:
    void OnCreate() override;
    void NoteReviewWritten();
    void CheckAsset(AssetCheck& check) const;
};

}  // namespace vantoria
