#pragma once

namespace ab {

// Headless runs (sim, screenshot) name a first-time player the way the menu does: when the
// bound profile has no nickname, "Player#N" with N in the menu's range is stored. The number
// is drawn from the shared generator every time, named or not, so a seeded run draws the same
// sequence whatever the profile holds.
class FirstNickname {
public:
    static void Ensure();
};

}  // namespace ab
