#pragma once

#include "league/LeagueManager.h"
#include "profile/ProfileFixture.h"

namespace ab::test {

// A fresh profile (see ProfileTest) and no LeagueManager yet: the first league() reads the
// empty store. Restart() simulates the application starting again over the same store.
class LeagueTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        LeagueManager::ResetInstance();
    }
    void TearDown() override {
        LeagueManager::ResetInstance();
        ProfileTest::TearDown();
    }
    LeagueManager& league() { return LeagueManager::Instance(); }
    void Restart() { LeagueManager::ResetInstance(); }
};

}  // namespace ab::test
