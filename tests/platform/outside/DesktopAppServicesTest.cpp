/*
 * Runs the start-up dependency check against real temporary folders, first as a direct call that
 * creates the data folder and looks for the content folder, then through the asynchronous entry
 * point with its worker thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "platform/outside/DesktopAppServices.h"
#include "support/TempDir.h"

namespace ab {
namespace {

TEST(DesktopAppServices, TheCheckCreatesAMissingDataFolderAndNeedsTheContent) {
    test::TempDir dir;
    const auto content = dir / "data";
    std::filesystem::create_directory(content);
    using S = DependencyStatus;
    EXPECT_EQ(DesktopAppServices::Check(dir / "player" / "files", content), S::Available);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "player" / "files")) << "the fix";
    EXPECT_TRUE(std::filesystem::is_empty(dir / "player" / "files")) << "the probe is removed";
    EXPECT_EQ(DesktopAppServices::Check(dir / "player", dir / "no-content"), S::UnavailableMissing);
    // A plain file in the parent's place makes creating the folder fail even for a privileged
    // user.
    std::ofstream(dir / "blocker") << "x";
    EXPECT_EQ(DesktopAppServices::Check(dir / "blocker" / "sub", content),
              S::UnavailablePermission);
    EXPECT_EQ(DependencyStatusName(S::UnavailablePermission), "UnavailablePermission");
}

TEST(DesktopAppServices, TheContinuationRunsOnAWorkerThatTheServiceJoins) {
    test::TempDir dir;
    std::atomic<int> calls = 0;
    // Written on the worker and read only after the service's destructor has joined it. The join
    // orders the two accesses, so this needs no atomic.
    std::thread::id worker;
    {
        DesktopAppServices sdk(dir / "player", dir.path());
        sdk.CheckAndFixDependenciesAsync([&](DependencyStatus status) {
            worker = std::this_thread::get_id();
            EXPECT_EQ(status, DependencyStatus::Available);
            ++calls;
        });
        EXPECT_EQ(sdk.DefaultInstance()->name, "[DEFAULT]");
    }  // joined here
    EXPECT_EQ(calls, 1);
    EXPECT_NE(worker, std::this_thread::get_id());
}

}  // namespace
}  // namespace ab
