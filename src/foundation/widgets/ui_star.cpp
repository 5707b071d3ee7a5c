/*
 * Shows the first stars of a row, at once or one by one. Both forms of Set stop a reveal that is
 * still running, so it cannot add stars to a newer count.
 */
#include "foundation/widgets/ui_star.h"

#include "engine/scene/type.h"
#include "engine/ui/image.h"

namespace vantoria {

void UiStar::Describe(Type<UiStar>& type) {
    type.Field("stars", &UiStar::stars);
}

void UiStar::Set(int count) {
    reveal.Stop();
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i < count);
}

void UiStar::Set(int count, float delay) {
    Set(0);
    // The limit keeps Reveal inside the vector: a count of 5 with 3 stars reveals 3.
    reveal = Run(Reveal(std::min(count, int(stars.size())), delay));
}

void UiStar::SetSprite(const Sprite& sprite) {
    for (const Ref<Object>& star : stars) star->Get<Image>()->sprite = sprite;
}

Routine UiStar::Reveal(int count, float delay) {
    for (int i = 0; i < count; ++i) {
        // The wait also comes before the first star: a delay of 0.5 shows stars after about 0.5
        // and 1 seconds.
        co_await RealSeconds{delay};
        stars[i]->SetActive(true);
    }
}

}  // namespace vantoria
