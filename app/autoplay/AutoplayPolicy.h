#pragma once

#include <filesystem>
#include <string>

namespace ab {

// What the autoplay's player decides where a player has a choice: which videos to watch, what
// to buy and upgrade, and what to fight with. The default is a sensible player; a policy file
// (`autoplay --policy FILE`, `balance run --policy FILE`) changes any of it, so a designer can
// compare players. Every key is optional:
//
//   {
//     "watch_videos": true,        false: never asks for a rewarded video (revive, double
//                                  reward, the bonus vendors, coins in the menu); interstitials
//                                  still come, as they do to every player
//     "buy": true,                 false: never buys an item
//     "upgrade": true,             false: never upgrades an item
//     "shopping": "value",         "value": buys or upgrades what adds the most fighting power
//                                  (LoadoutScore) per coin, saving up while the best value is
//                                  beyond the coins; "first": the first affordable card of the
//                                  screen's order, upgrades while the coins last
//     "loadout": "best",           "best": fights with the owned character and weapon of the
//                                  highest LoadoutScore; "newest": with the last item bought
//                                  when its quality is at least that of the one before
//     "upgrades_per_visit": 3      levels bought per screen and menu visit at most, 0 to 30
//   }
struct AutoplayPolicy {
    enum class Shopping { Value, FirstAffordable };
    enum class Loadout { Best, Newest };

    bool watchVideos = true;
    bool buy = true;
    bool upgrade = true;
    Shopping shopping = Shopping::Value;
    Loadout loadout = Loadout::Best;
    int upgradesPerVisit = 3;

    // Reads a policy file; a missing or malformed file, an unknown key or a value of the wrong
    // kind throws ContentError naming the file and the place.
    static AutoplayPolicy Load(const std::filesystem::path& file);
    // The same from text in memory; `fileName` names it in errors.
    static AutoplayPolicy Parse(const std::string& text, const std::string& fileName);
};

}  // namespace ab
