#include "platform/outside/DesktopAppServices.h"

#include <array>
#include <fstream>
#include <system_error>
#include <utility>

namespace ab {
namespace {

constexpr std::array<std::pair<DependencyStatus, std::string_view>, 8> kStatusNames{{
    {DependencyStatus::Available, "Available"},
    {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
    {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
    {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
    {DependencyStatus::UnavailablePermission, "UnavailablePermission"},
    {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
    {DependencyStatus::UnavailableUpdaterequired, "UnavailableUpdaterequired"},
    {DependencyStatus::UnavailableOther, "UnavailableOther"},
}};

constexpr const char* kProbeName = ".app-services-probe";

}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
    for (const auto& [s, name] : kStatusNames)
        if (s == status) return name;
    return "Unknown";
}

DesktopAppServices::DesktopAppServices(std::filesystem::path dataFolder,
                                       std::filesystem::path contentFolder)
    : dataFolder_(std::move(dataFolder)), contentFolder_(std::move(contentFolder)) {}

DesktopAppServices::~DesktopAppServices() {
    Join();
}

void DesktopAppServices::Join() {
    for (std::thread& t : workers_)
        if (t.joinable()) t.join();
    workers_.clear();
}

DependencyStatus DesktopAppServices::Check(const std::filesystem::path& dataFolder,
                                           const std::filesystem::path& contentFolder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(contentFolder, ec))
        return DependencyStatus::UnavailableMissing;
    if (!std::filesystem::is_directory(dataFolder, ec)) {
        std::filesystem::create_directories(dataFolder, ec);
        if (ec) return DependencyStatus::UnavailablePermission;
    }
    const std::filesystem::path probe = dataFolder / kProbeName;
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        if (!(out << "ok") || !out.flush()) return DependencyStatus::UnavailablePermission;
    }
    std::filesystem::remove(probe, ec);
    return DependencyStatus::Available;
}

}  // namespace ab
