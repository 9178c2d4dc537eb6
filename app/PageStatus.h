#pragma once

#include <string>

namespace ab {

class GameWorld;

// What the browser page, and the test that drives it, can read of the running game as one
// JSON object, so nothing has to be read from pixels:
//   "frames"    frames run so far (the caller's count)
//   "time"      game time in seconds
//   "scene"     the active scene's name
//   "screen"    [width, height] of the interface in window points (CSS pixels in the page)
//   "buttons"   every button a finger could tap now, each {"path", "x", "y", "w", "h"}: its
//               middle and size in window points ("Canvas/Panel/Accept")
//   "user"      in a battle, the user's combatant: "x", "z" (world metres), "alive",
//               "kills", "damage" (dealt), "health", "state" (its animation state), and
//               "nearest" {"x", "z"}, the nearest living opponent (or null); null outside a
//               battle
//   "result"    true while a battle's result screen is shown
//   "battles"   death matches started, as the profile stores them ("death_match_count")
//   "coins", "rank", "rankProgress"   the profile's coin balance and account rank (0-based)
//               with the experience inside it
//   "questDeathMatches", "questDamage"   what paid battles added to the quests' counters since
//               the quests were last replaced (a battle is paid on its result screen)
//   "renderScale"   the share of the window's size the 3D scene was last drawn at (0.5-1)
class PageStatus {
public:
    static std::string Json(GameWorld& world, long frames, float renderScale = 1.f);
};

}  // namespace ab
