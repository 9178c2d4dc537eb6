#pragma once

namespace ab {

class GameSession;
class KeyValueStore;

// The game's side of the browser page (web/page.js, web/profile.pre.js): what the page calls
// (the status its test reads, the safe area, the page going out of sight) and what the game
// asks of the page (saving the profile to the browser's storage after every committed change,
// the phone's vibrator, a finger's 9 mm reach). Attach once the session runs; the session lives as
// long as the page.
class WebPage {
public:
    static void Attach(GameSession& session, KeyValueStore& profile);
    static void Detach();
    // Where the page could not keep the profile (refused, full), says so in the player's
    // language over the game.
    static void ShowStorageNotice();
};

}  // namespace ab
