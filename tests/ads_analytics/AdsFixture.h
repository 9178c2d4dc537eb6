#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "ads_analytics/AdsIntegration.h"
#include "ads_analytics/AdsLoader.h"
#include "ads_analytics/AdsLoaderPanel.h"
#include "ads_analytics/Analytics.h"
#include "ads_analytics/OutsideServices.h"
#include "platform/core/Clock.h"
#include "platform/core/Rng.h"
#include "platform/core/Time.h"
#include "platform/outside/NetworkReachability.h"
#include "platform/outside/RecordingAnalyticsService.h"
#include "platform/scene/Engine.h"
#include "platform/storage/MemoryStore.h"
#include "profile/Preferences.h"
#include "profile/RankManager.h"
#include "support/AdTestSettings.h"
#include "support/TempDir.h"

namespace ab::test {

class FixedReachability final : public NetworkReachability {
public:
    bool reachable = true;
    bool IsReachable() override { return reachable; }
};

// A world with the outside services as the game builds them: the desktop ad service stepped
// by the engine's frame loop (1/60 s frames), AdsIntegration with its consent panel and the
// ad card, one waiting panel, a fresh profile, a recording analytics service and a fake Unix
// clock that only the test moves.
class AdsTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        Time::Reset();
        RankManager::ResetInstance();
        Preferences::Reset();
        Preferences::Bind(store);
        Analytics::Bind(analytics);
        Clock::SetCurrent(clock);
    }
    void TearDown() override {
        Analytics::Reset();
        Clock::SetCurrent(nullptr);
        RankManager::ResetInstance();
        Preferences::Reset();
    }

    // Builds the world; `consented` stores "first_launch" = false first.
    void Launch(DesktopAdMode mode, bool consented) {
        if (consented) Preferences::Instance().SetFirstLaunch(false);
        outside = std::make_unique<OutsideServices>(
            *engine, settings(),
            OutsideServices::Options{.adMode = mode, .dataFolder = dataDir.path(), .rng = &rng});
        auto net = std::make_unique<FixedReachability>();
        reachability = net.get();
        outside->SetReachability(std::move(net));
        outside->BuildSceneObjects();
        loader = AdsLoaderPanel::Build(*engine);
        Step(0);
        ads = AdsIntegration::Instance();
        ASSERT_NE(ads, nullptr);
    }
    // Runs frames for `seconds` of game time (at least one frame).
    void Step(double seconds) {
        const int frames = std::max(1, static_cast<int>(seconds / kFrame + 0.5));
        engine->RunFrames(frames, kFrame);
    }
    // After a consented launch: the service has started and both ads have loaded.
    void WaitForLoads() { Step(DesktopAdService::kStartSeconds + DesktopAdService::kLoadSeconds); }
    // A load asked for in the frame that delivered a close has finished after this.
    void StepPastALoad() { Step(DesktopAdService::kLoadSeconds + 2 * kFrame); }
    DesktopAdService& service() { return outside->ads(); }
    static DeploymentSettings settings() { return AdTestSettings(); }
    std::vector<AnalyticsEvent> AdEventsNamed(std::string_view name) const {
        return analytics->EventsNamed(name);
    }

    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
    std::shared_ptr<RecordingAnalyticsService> analytics =
        std::make_shared<RecordingAnalyticsService>();
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(1767225600);
    Rng rng{11};
    TempDir dataDir;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    std::unique_ptr<OutsideServices> outside;  // destroyed before the engine
    FixedReachability* reachability = nullptr;
    AdsIntegration* ads = nullptr;
    AdsLoader* loader = nullptr;

public:
    ~AdsTest() override {
        outside.reset();
        engine.reset();
    }
};

}  // namespace ab::test
