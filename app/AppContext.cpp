/*
 * Resolves the profile path, analytics path and ad mode from the options, and opens the profile
 * store on first use. Store() and ReadableStore() share the handle SharedStore() caches, while a
 * read-only one is cached apart. Set options.profile before the first store call: a cached handle
 * ignores later changes.
 */
#include "app/AppContext.h"

#include <unistd.h>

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
        // Thrown before store_ is assigned, so a later call tries to open again.
        if (!store) throw AppError(error);
        store_ = std::move(store);
    }
    return store_;
}

std::filesystem::path AppContext::AnalyticsPath() const {
    return ProfilePath().parent_path() / "analytics.jsonl";
}

DesktopAdMode AppContext::AdMode(bool window) const {
    // An unrecognised value falls through to the deployment setting.
    if (options.ads)
        if (const auto mode = ParseDesktopAdMode(*options.ads)) return *mode;
    if (const auto mode = DeploymentSettings::Instance().desktopAdMode) return *mode;
    return window ? DesktopAdMode::Fill : DesktopAdMode::Instant;
}

KeyValueStore& AppContext::Store() {
    return *SharedStore();
}

const KeyValueStore& AppContext::ReadableStore() {
    if (store_) return *store_;
    if (readOnly_) return *readOnly_;
    const std::filesystem::path file = ProfilePath();
    // A bare "p.db" has an empty parent path, which access() would reject.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code ec;
    // SQLite creates its journal beside the database, so the folder must be writable too.
    const bool writable =
        access(file.c_str(), W_OK) == 0 && access(folder.c_str(), W_OK | X_OK) == 0;
    if (!std::filesystem::is_regular_file(file, ec) || writable) return Store();
    std::string error;
    std::unique_ptr<SqliteStore> store =
        SqliteStore::Open(file, error, SqliteStore::Access::ReadOnly);
    if (!store) throw AppError(error);
    readOnly_ = std::move(store);
    return *readOnly_;
}

}  // namespace ab
