/*
 * Exercises the dependency check in two forms: a static call that answers at once for a data
 * folder and a content folder, and a member call that hands its result to a callback on another
 * thread.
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
    using S = DependencyCheck;
    // Neither "player" nor "files" exists yet, so the check has to create both levels.
    EXPECT_EQ(DesktopAppServices::Check(dir / "player" / "files", content), S::AllPresent);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "player" / "files")) << "put right";
    EXPECT_TRUE(std::filesystem::is_empty(dir / "player" / "files")) << "the probe is removed";
    EXPECT_EQ(DesktopAppServices::Check(dir / "player", dir / "no-content"), S::Missing);
    EXPECT_EQ(DesktopAppServices::Check({}, content), S::AllPresent) << "a run keeping no files";
    EXPECT_EQ(DesktopAppServices::Check({}, dir / "no-content"), S::Missing);
    // A regular file where a parent folder is needed makes creating "sub" fail even for root,
    // which removing write permission would not.
    std::ofstream(dir / "blocker") << "x";
    EXPECT_EQ(DesktopAppServices::Check(dir / "blocker" / "sub", content), S::NoAccess);
    EXPECT_EQ(DependencyCheckName(S::NoAccess), "no access");
}

TEST(DesktopAppServices, TheContinuationRunsOnAWorkerThatTheServiceJoins) {
    test::TempDir dir;
    std::atomic<int> calls = 0;
    // Needs no atomic: the callback writes it, and this thread reads it only after the join at the
    // end of the block.
    std::thread::id worker;
    {
        DesktopAppServices sdk(dir / "player", dir.path());
        sdk.CheckDependencies([&](DependencyCheck result) {
            worker = std::this_thread::get_id();
            EXPECT_EQ(result, DependencyCheck::AllPresent);
            ++calls;
        });
        EXPECT_EQ(sdk.MainApp()->name, "arena-brawl");
    }  // joined here
    EXPECT_EQ(calls, 1);
    EXPECT_NE(worker, std::this_thread::get_id());
}

}  // namespace
}  // namespace ab
