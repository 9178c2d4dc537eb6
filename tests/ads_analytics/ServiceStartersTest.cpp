// The three service starters in a world built as the game builds it.
#include "AdsFixture.h"

#include <fstream>
#include <thread>

#include "ads_analytics/AppServicesIntegration.h"
#include "ads_analytics/AttributionIntegration.h"
#include "ads_analytics/SocialIntegration.h"
#include "platform/core/Log.h"

namespace ab {
namespace {

using ServiceStarters = test::AdsTest;

TEST_F(ServiceStarters, AttributionStartsWithItsKeyAndLogsEveryAnswerUnderItsName) {
    // The capture has to exist before Launch, because the starters may log while the world is
    // being built.
    LogCapture log;
    Launch(DesktopAdMode::Instant, true);
    EXPECT_EQ(outside->attribution().devKey(), std::string(22, 'd'));
    EXPECT_EQ(outside->attribution().callbackObjectName(), "AttributionIntegration");
    Step(0);
    EXPECT_TRUE(log.Contains("attribution: request response: 200"));
    EXPECT_TRUE(log.Contains("attribution: conversion data received: {\"af_status\":\"Organic\""));

    AttributionIntegration* a = AttributionIntegration::Instance();
    ASSERT_NE(a, nullptr);
    std::vector<std::string> opened;
    // Replacing the link opener records the address and keeps the test from opening anything. The
    // failure answer sent afterwards must only be logged, so one entry is expected.
    a->openLink = [&](const std::string& link) { opened.push_back(link); };
    a->OnOpenStoreLinkGenerated("https://example.com/store?id=x");
    a->OnAppOpenAttributionFailure("no deep link");
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/store?id=x"});
    EXPECT_TRUE(log.Contains("attribution: store link generated: https://example.com/store?id=x"));
    EXPECT_TRUE(log.Contains("attribution: app-open attribution failed: no deep link"));
}

TEST_F(ServiceStarters, TheDependencyCheckKeepsTheDefaultAppAndLogsOneLine) {
    LogCapture log;
    Launch(DesktopAdMode::Instant, true);
    const AppServicesIntegration* services = AppServicesIntegration::Instance();
    ASSERT_NE(services, nullptr);
    // The main thread reads the handle and logs while the worker may be writing both.
    for (int i = 0; i < 200 && !services->App(); ++i) {
        // These log calls overlap the worker's own on purpose, to exercise both threads at once.
        // The loop gives up after 200 rounds and need not see the app.
        Log::Debug("waiting for the dependency check");
        std::this_thread::yield();
    }
    // Waits for the worker to finish, so the handle and the log entries read below are final.
    outside->appServices().Join();
    EXPECT_EQ(services->App(), outside->appServices().DefaultInstance());
    int lines = 0;
    for (const auto& e : log.entries())
        lines += e.message.rfind("app services:", 0) == 0 ? 1 : 0;
    EXPECT_EQ(lines, 1);
    // One entry at Error level is expected even though the check succeeds, so changing the level
    // of a start-up message can break this count.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("app services: dependency status Available"));
}

TEST_F(ServiceStarters, AFailedDependencyCheckKeepsNoAppAndSaysSo) {
    std::filesystem::remove_all(dataDir.path());
    // Puts a regular file where the data folder was, so the folder cannot be used and the check
    // ends with UnavailablePermission.
    std::ofstream(dataDir.path()) << "not a folder";
    LogCapture log;
    Launch(DesktopAdMode::Instant, true);
    outside->appServices().Join();
    EXPECT_EQ(AppServicesIntegration::Instance()->App(), nullptr);
    EXPECT_TRUE(
        log.Contains("app services: could not resolve all dependencies: UnavailablePermission"));
    // Turns the path back into a folder, as the fixture had it, before tear-down.
    std::filesystem::remove(dataDir.path());
    std::filesystem::create_directory(dataDir.path());
}

TEST_F(ServiceStarters, ALaterSceneLoadsCopiesStartNothingAgain) {
    Launch(DesktopAdMode::Instant, true);
    // Builds the scene's objects a second time, as a later load would. The copies must neither
    // initialise the social service again nor leave a second attribution object among the roots.
    outside->BuildSceneObjects();
    Step(0);
    outside->appServices().Join();
    EXPECT_EQ(outside->social().initCount(), 1);
    EXPECT_TRUE(outside->social().isInitialized());
    int attributions = 0;
    for (GameObject* o : engine->RootObjects())
        attributions += o->GetComponent<AttributionIntegration>() ? 1 : 0;
    EXPECT_EQ(attributions, 1);
}

}  // namespace
}  // namespace ab
