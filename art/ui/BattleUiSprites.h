#pragma once

#include <string_view>

namespace ab {

class SpriteRegistry;

// The battle HUD's own icons, drawn from shapes like the built-in ones, tinted by the image
// colour (two-tone icons darken their details from it):
//   BattleUi/Flag     a pennant on a pole (the stage flags of the bonus island)
//   BattleUi/Pause    two bars (the in-battle menu button)
//   BattleUi/Cup      a trophy with handles on a stand, in the image colour
//   BattleUi/CupBronze, BattleUi/CupSilver, BattleUi/CupGold
//                     the league cups: the trophy in its metal (the image colour's alpha fades it)
//   BattleUi/Person   a head and shoulders (a character reward)
//   BattleUi/Chest    a chest with a lid and a lock (chests broken)
//   BattleUi/Badge    a shield-shaped rank badge
//   BattleUi/Marker   a downward arrow with a dark rim (the user's own marker over its name)
//   BattleUi/MarkerUp the same arrow pointing up (the way into the bonus island's portal)
//   BattleUi/Rim      a thin ring along the edge of the largest centred circle (the outline of
//                     the battle controls); fills showing it are cut to that circle
class BattleUiSprites {
public:
    static constexpr std::string_view kFlag = "BattleUi/Flag";
    static constexpr std::string_view kPause = "BattleUi/Pause";
    static constexpr std::string_view kCup = "BattleUi/Cup";
    static constexpr std::string_view kCupBronze = "BattleUi/CupBronze";
    static constexpr std::string_view kCupSilver = "BattleUi/CupSilver";
    static constexpr std::string_view kCupGold = "BattleUi/CupGold";
    static constexpr std::string_view kPerson = "BattleUi/Person";
    static constexpr std::string_view kChest = "BattleUi/Chest";
    static constexpr std::string_view kBadge = "BattleUi/Badge";
    static constexpr std::string_view kMarker = "BattleUi/Marker";
    static constexpr std::string_view kMarkerUp = "BattleUi/MarkerUp";
    static constexpr std::string_view kRim = "BattleUi/Rim";
    // The rim's width, as a share of the circle's diameter, never below kRimMinPoints.
    static constexpr float kRimShare = 0.035f;
    static constexpr float kRimMinPoints = 2.f;

    static void RegisterAll(SpriteRegistry& registry);
};

}  // namespace ab
