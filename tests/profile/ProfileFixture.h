#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "ads_analytics/Analytics.h"
#include "platform/core/Clock.h"
#include "platform/core/Rng.h"
#include "platform/outside/RecordingAnalyticsService.h"
#include "platform/storage/MemoryStore.h"
#include "profile/ArmoryManager.h"
#include "profile/CurrencyManager.h"
#include "profile/DailyRewardManager.h"
#include "profile/NotificationsManager.h"
#include "profile/Preferences.h"
#include "profile/QuestManager.h"
#include "profile/RankManager.h"

namespace ab::test {

// A fresh profile in a fresh process state: an empty MemoryStore bound to Preferences, no
// profile singleton created yet, pristine built-in tables, a recording analytics service, a
// fake clock at 2026-01-01T00:00:00 (UTC = local) and a seeded generator.
class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSingletons();
        store = std::make_shared<MemoryStore>();
        Preferences::Bind(store);
        analytics = std::make_shared<RecordingAnalyticsService>();
        Analytics::Bind(analytics);
        clock = std::make_shared<FakeClock>();
        Clock::SetCurrent(clock);
        Rng::SeedShared(20240305);
    }
    void TearDown() override {
        ResetSingletons();
        Analytics::Reset();
        Clock::SetCurrent(nullptr);
    }
    static void ResetSingletons() {
        ArmoryManager::ResetInstance();
        CurrencyManager::ResetInstance();
        RankManager::ResetInstance();
        QuestManager::ResetInstance();
        DailyRewardManager::ResetInstance();
        NotificationsManager::ResetInstance();
        Preferences::Reset();
        CharactersData::RestoreInitialData();
        WeaponsData::RestoreInitialData();
    }
    Preferences& prefs() { return Preferences::Instance(); }

    std::shared_ptr<MemoryStore> store;
    std::shared_ptr<RecordingAnalyticsService> analytics;
    std::shared_ptr<FakeClock> clock;
};

}  // namespace ab::test
