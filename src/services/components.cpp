/*
 * Adds the component classes for purchases, advertisements, social features, reviews and consent
 * to the given registry, in one call that names each class.
 */
#include "services/components.h"

#include "engine/scene/registry.h"
#include "services/ads/ads_manager.h"
#include "services/consent/ui_gdpr.h"
#include "services/consent/ui_terms.h"
#include "services/purchases/app_iap_manager.h"
#include "services/review/app_review_manager.h"
#include "services/social/gpgs_binder.h"
#include "services/social/social_manager.h"

namespace vantoria {

void RegisterServicesComponents(Registry& registry) {
    registry.Add<AppIAPManager, AdsManager, SocialManager, SocialButton, AppReviewManager, UITerms, UIGDPR>();
}

}  // namespace vantoria
