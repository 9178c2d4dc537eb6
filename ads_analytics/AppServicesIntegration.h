#pragma once

#include <atomic>
#include <memory>

#include "platform/outside/AppServicesSdk.h"
#include "platform/scene/PersistentService.h"

namespace ab {

// Starts the application-services SDK's dependency check when it is created. The check ends
// on the SDK's worker thread: when every dependency is present it keeps the SDK's main
// application as App and writes one information line; otherwise it writes one error line
// saying that not all dependencies could be resolved, and why. That continuation touches only App
// (an atomic handle it shares with this component, so it stays valid even if the component
// is gone first) and the log. Kept across scene loads; a later copy destroys itself.
class AppServicesIntegration : public PersistentService<AppServicesIntegration> {
public:
    AppServicesSdk* sdk = nullptr;  // non-owning; set before the object wakes

    // The SDK's main application once the check has found everything; none before or
    // when it failed. Any thread.
    const AppServicesApp* App() const { return app_->load(std::memory_order_acquire); }

protected:
    void ServiceAwake() override;

private:
    std::shared_ptr<std::atomic<const AppServicesApp*>> app_ =
        std::make_shared<std::atomic<const AppServicesApp*>>(nullptr);
};

}  // namespace ab
