#pragma once

#include <memory>

#include "app/autoplay/AutoplayClock.h"
#include "combat/ArenaController.h"
#include "league/LeagueManager.h"
#include "profile/ProfileFixture.h"
#include "services/LanguageScope.h"

namespace ab::test {

// A fresh in-memory profile (ProfileTest) for autoplay runs: no league run left over, the game
// in English, and the autoplay's own clock, which starts where seeded runs start and moves
// only as the run tells it.
class AutoplayTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        LeagueManager::ResetInstance();
        language = std::make_unique<LanguageScope>("EN");
        autoplayClock = std::make_shared<AutoplayClock>(AutoplayClock::kSeededStart);
        Clock::SetCurrent(autoplayClock);
    }
    void TearDown() override {
        language.reset();
        LeagueManager::ResetInstance();
        ArenaController::mode = Mode::DeathMatch;
        ProfileTest::TearDown();
    }

    std::unique_ptr<LanguageScope> language;
    std::shared_ptr<AutoplayClock> autoplayClock;
};

}  // namespace ab::test
