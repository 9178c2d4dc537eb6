/*
 * Judges whether the machine has what the game needs by looking for the content folder, then
 * writing a real file into the data folder. Check works only on its arguments and touches no
 * member, so a worker can run it without locking. The destructor goes through Join, which waits
 * for those workers.
 */
#include "platform/outside/DesktopAppServices.h"

#include <array>
#include <fstream>
#include <system_error>
#include <utility>

namespace ab {
namespace {

constexpr std::array<std::pair<DependencyCheck, std::string_view>, 5> kCheckNames{{
    {DependencyCheck::AllPresent, "all present"},
    {DependencyCheck::Missing, "missing"},
    {DependencyCheck::NoAccess, "no access"},
    {DependencyCheck::NeedsUpdate, "needs update"},
    {DependencyCheck::Failed, "failed"},
}};

constexpr const char* kProbeName = ".app-services-probe";

}  // namespace

std::string_view DependencyCheckName(DependencyCheck result) {
    for (const auto& [r, name] : kCheckNames)
        if (r == result) return name;
    return "unknown";
}

DesktopAppServices::DesktopAppServices(std::filesystem::path dataFolder,
                                       std::filesystem::path contentFolder)
    : dataFolder_(std::move(dataFolder)), contentFolder_(std::move(contentFolder)) {}

DesktopAppServices::~DesktopAppServices() {
    Join();
}

// Must not be called from a continuation, since that worker would then be joining itself.
void DesktopAppServices::Join() {
    for (std::thread& t : workers_)
        if (t.joinable()) t.join();
    workers_.clear();
}

DependencyCheck DesktopAppServices::Check(const std::filesystem::path& dataFolder,
                                          const std::filesystem::path& contentFolder) {
    std::error_code ec;
    // With the error_code overload, a path that cannot be examined counts as Missing instead of
    // throwing.
    if (!std::filesystem::is_directory(contentFolder, ec)) return DependencyCheck::Missing;
    if (dataFolder.empty()) return DependencyCheck::AllPresent;  // nothing is written
    if (!std::filesystem::is_directory(dataFolder, ec)) {
        std::filesystem::create_directories(dataFolder, ec);
        if (ec) return DependencyCheck::NoAccess;
    }
    const std::filesystem::path probe = dataFolder / kProbeName;
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        // The two bytes may sit in the stream's buffer, so only the flush shows whether the disk
        // takes them.
        if (!(out << "ok") || !out.flush()) return DependencyCheck::NoAccess;
    }
    std::filesystem::remove(probe, ec);
    return DependencyCheck::AllPresent;
}

}  // namespace ab
