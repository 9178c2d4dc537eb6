/*
 * Asks the SDK to check its dependencies and publishes its main application through a shared
 * atomic pointer when all are present.
 */
#include "ads_analytics/AppServicesIntegration.h"

#include "platform/core/Log.h"

namespace ab {

void AppServicesIntegration::ServiceAwake() {
    if (!sdk) return;
    AppServicesSdk* s = sdk;
    sdk->CheckDependencies([app = app_, s](DependencyCheck result) {
        if (result == DependencyCheck::AllPresent) {
            // Pairs with the acquire load in App(): a thread that sees the pointer also sees what
            // was written before it.
            app->store(s->MainApp(), std::memory_order_release);
            Log::Info("app services: dependencies {}", DependencyCheckName(result));
        } else {
            Log::Error("app services: could not resolve all dependencies: {}",
                       DependencyCheckName(result));
        }
    });
}

}  // namespace ab
