#pragma once

#include <memory>

#include "app/BattleContent.h"
#include "app/GameWorld.h"
#include "combat/ArenaController.h"
#include "league/LeagueManager.h"
#include "profile/ProfileFixture.h"
#include "profile/QuestManager.h"
#include "services/LanguageScope.h"

namespace ab::test {

// The whole game headless, on a fresh profile in English, with the process-wide state a battle
// leaves behind (the league run, the quests, the match mode) reset around each test.
class GameWorldFixture : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        ResetProcessState();
        language = std::make_unique<LanguageScope>("EN");
        world = std::make_unique<GameWorld>(BattleContent::Load());
    }
    void TearDown() override {
        world.reset();
        language.reset();
        ResetProcessState();
        ArenaController::mode = Mode::DeathMatch;
        ProfileTest::TearDown();
    }
    // Steps frames until `done` holds or `seconds` of game time have passed; whether it held.
    template <typename Done>
    bool StepUntil(Done done, double seconds) {
        for (double t = 0; t < seconds; t += GameWorld::kFrameSeconds) {
            if (done()) return true;
            world->Step();
        }
        return done();
    }

    std::unique_ptr<LanguageScope> language;
    std::unique_ptr<GameWorld> world;

private:
    static void ResetProcessState() {
        LeagueManager::ResetInstance();
        QuestManager::ResetInstance();
    }
};

}  // namespace ab::test
