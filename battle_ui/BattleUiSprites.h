#pragma once

#include <string_view>

namespace ab {

class SpriteRegistry;

// The battle HUD's own icons, drawn from shapes like the built-in ones:
//   BattleUi/Flag   a pennant on a pole (the stage flags of the bonus island)
class BattleUiSprites {
public:
    static constexpr std::string_view kFlag = "BattleUi/Flag";

    static void RegisterAll(SpriteRegistry& registry);
};

}  // namespace ab
