#pragma once

#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/outside/AppServicesSdk.h"

namespace ab {

// The desktop stand-in for the application-services SDK. Its dependency check runs on a
// worker thread of its own and looks at what the desktop game needs of the machine: the
// player's data folder exists (it is created when missing) and takes a file, and
// the content folder can be read. A run that keeps no files (a screenshot, an in-memory
// profile) has no data folder: an empty path, and only the content is checked. The continuation runs on that worker thread.
//
// Each check is a thread the service owns; the destructor joins them all, so no continuation
// outlives the service. Start checks from the main thread only.
class DesktopAppServices final : public AppServicesSdk {
public:
    DesktopAppServices(std::filesystem::path dataFolder, std::filesystem::path contentFolder);
    ~DesktopAppServices() override;
    DesktopAppServices(const DesktopAppServices&) = delete;
    DesktopAppServices& operator=(const DesktopAppServices&) = delete;

    void CheckDependencies(std::function<void(DependencyCheck)> continuation) override;
    const AppServicesApp* MainApp() const override { return &app_; }

    // The check itself, run by the worker (tests call it directly too).
    static DependencyCheck Check(const std::filesystem::path& dataFolder,
                                 const std::filesystem::path& contentFolder);
    // Waits for every check started so far.
    void Join();

private:
    const std::filesystem::path dataFolder_;
    const std::filesystem::path contentFolder_;
    const AppServicesApp app_{"arena-brawl"};
    std::vector<std::thread> workers_;  // main thread only
};

}  // namespace ab
