/*
 * Starts the dependency check and publishes the resulting application handle for other threads to
 * read.
 */
#include "ads_analytics/AppServicesIntegration.h"

#include "platform/core/Log.h"

namespace ab {

void AppServicesIntegration::ServiceAwake() {
    if (!sdk) return;
    AppServicesSdk* s = sdk;
    // Captures the shared handle instead of `this`, so the continuation does not need the
    // component to be alive.
    sdk->CheckAndFixDependenciesAsync([app = app_, s](DependencyStatus status) {
        if (status == DependencyStatus::Available) {
            // The release store pairs with the acquire load in App().
            app->store(s->DefaultInstance(), std::memory_order_release);
            Log::Error("app services: dependency status {}", DependencyStatusName(status));
        } else {
            Log::Error("app services: could not resolve all dependencies: {}",
                       DependencyStatusName(status));
        }
    });
}

}  // namespace ab
