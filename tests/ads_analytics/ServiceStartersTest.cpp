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

// The fixture's launch supplies a key of 22 letters, and the attribution service must receive it
// unchanged, along with the object name for its callbacks.
TEST_F(ServiceStarters, AttributionStartsWithItsKeyAndLogsEveryAnswerUnderItsName) {
    LogCapture log;
    Launch(DesktopAdMode::Instant, true);
    EXPECT_EQ(outside->attribution().developerKey(), std::string(22, 'd'));
    EXPECT_EQ(outside->attribution().callbackObjectName(), "AttributionIntegration");
    // The start answer and the install source are looked for only after this step of zero time.
    Step(0);
    EXPECT_TRUE(log.Contains("attribution: start answered: started"));
    EXPECT_TRUE(log.Contains("attribution: install source received: {\"source\":\"organic\""));

    AttributionIntegration* a = AttributionIntegration::Instance();
    ASSERT_NE(a, nullptr);
    std::vector<std::string> opened;
    // Records links instead of opening them. The exact comparison below then proves two things: a
    // made link is passed on once, and a failed opening passes on nothing.
    a->openLink = [&](const std::string& link) { opened.push_back(link); };
    a->StoreLinkMade("https://example.com/store?id=x");
    a->LinkOpeningFailed("no link data");
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/store?id=x"});
    EXPECT_TRUE(log.Contains("attribution: store link made: https://example.com/store?id=x"));
    EXPECT_TRUE(log.Contains("attribution: opening through a link failed: no link data"));
}

TEST_F(ServiceStarters, TheDependencyCheckKeepsTheMainAppAndLogsOneInformationLine) {
    LogCapture log;
    Launch(DesktopAdMode::Instant, true);
    const AppServicesIntegration* services = AppServicesIntegration::Instance();
    ASSERT_NE(services, nullptr);
    // The main thread reads the handle and logs while the worker may be writing both.
    for (int i = 0; i < 200 && !services->App(); ++i) {
        Log::Debug("waiting for the dependency check");
        std::this_thread::yield();
    }
    // The wait above is bounded and may end without a handle. Joining the worker first makes the
    // comparison and the log counts independent of thread timing.
    outside->appServices().Join();
    EXPECT_EQ(services->App(), outside->appServices().MainApp());
    int lines = 0;
    // rfind with position 0 matches only at the start of the message, so a line that mentions the
    // service further along is not counted.
    for (const auto& e : log.entries())
        lines += e.message.rfind("app services:", 0) == 0 ? 1 : 0;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "success is not an error";
    EXPECT_TRUE(log.Contains("app services: dependencies all present"));
}

TEST_F(ServiceStarters, AFailedDependencyCheckKeepsNoAppAndSaysSo) {
    // Puts a plain file where the data folder was, so that the dependency check meets a path it
    // cannot use as a folder. This has to happen before Launch, which starts the check.
    std::filesystem::remove_all(dataDir.path());
    std::ofstream(dataDir.path()) << "not a folder";
    LogCapture log;
    Launch(DesktopAdMode::Instant, true);
    // The check runs on a worker, so the missing handle and the log line mean something only once
    // it has finished.
    outside->appServices().Join();
    EXPECT_EQ(AppServicesIntegration::Instance()->App(), nullptr);
    EXPECT_TRUE(log.Contains("app services: could not resolve all dependencies: no access"));
    // Puts a folder back at the path, so the fixture ends with the kind of entry it began with.
    std::filesystem::remove(dataDir.path());
    std::filesystem::create_directory(dataDir.path());
}

TEST_F(ServiceStarters, ALaterSceneLoadsCopiesStartNothingAgain) {
    Launch(DesktopAdMode::Instant, true);
    // Builds the scene's objects a second time, as a later scene load would. The social service
    // must still count one start, and one attribution component must remain among the root
    // objects.
    outside->BuildSceneObjects();
    Step(0);
    outside->appServices().Join();
    EXPECT_EQ(outside->social().startCount(), 1);
    EXPECT_TRUE(outside->social().isStarted());
    int attributions = 0;
    for (GameObject* o : engine->RootObjects())
        attributions += o->GetComponent<AttributionIntegration>() ? 1 : 0;
    EXPECT_EQ(attributions, 1);
}

}  // namespace
}  // namespace ab
