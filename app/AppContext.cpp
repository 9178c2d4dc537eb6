/*
 * Resolves the global options into the profile path, ad mode and a store opened on first use, then
 * shared by later callers.
 */
#include "app/AppContext.h"

#include "ads_analytics/DeploymentSettings.h"
#include "platform/storage/SqliteStore.h"

namespace ab {

AppContext::AppContext() = default;
AppContext::~AppContext() = default;

std::filesystem::path AppContext::ProfilePath() const {
    return options.profile ? std::filesystem::path(*options.profile) : SqliteStore::DefaultPath();
}

std::shared_ptr<KeyValueStore> AppContext::SharedStore() {
    if (!store_) {
        std::string error;
        std::unique_ptr<SqliteStore> store = SqliteStore::Open(ProfilePath(), error);
        if (!store) throw AppError(error);
        // Set only after a successful open, so a call that threw leaves storeOpen() false and the
        // next one tries again.
        store_ = std::move(store);
    }
    return store_;
}

std::filesystem::path AppContext::AnalyticsPath() const {
    // Profile "saves/p.db" gives "saves/analytics.jsonl"; a bare "p.db" gives a path relative to
    // the working directory.
    return ProfilePath().parent_path() / "analytics.jsonl";
}

DesktopAdMode AppContext::AdMode(bool window) const {
    // A value that does not parse falls through to the deployment setting without an error.
    if (options.ads)
        if (const auto mode = ParseDesktopAdMode(*options.ads)) return *mode;
    if (const auto mode = DeploymentSettings::Instance().desktopAdMode) return *mode;
    return window ? DesktopAdMode::Fill : DesktopAdMode::Instant;
}

KeyValueStore& AppContext::Store() {
    return *SharedStore();
}

}  // namespace ab
