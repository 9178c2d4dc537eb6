/*
 * Start does nothing for a duplicate, a null sdk or one already initialised.
 */
#include "ads_analytics/SocialIntegration.h"

namespace ab {

void SocialIntegration::Start() {
    if (isDuplicate() || !sdk || sdk->isInitialized()) return;
    sdk->Init();
}

}  // namespace ab
