/*
 * Starts the social SDK unless this copy is a duplicate, `sdk` is null or it has already started.
 */
#include "ads_analytics/SocialIntegration.h"

namespace ab {

void SocialIntegration::Start() {
    if (isDuplicate() || !sdk || sdk->isStarted()) return;
    sdk->Start();
}

}  // namespace ab
