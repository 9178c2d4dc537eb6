#pragma once

#include <memory>

namespace ab {

class ArenaContent;

// The arena content of a battle on screen: the arenas, league tuning and combat content from
// the content folder, with the combat templates dressed by the battle HUD (BattleUiContent).
// The text table and the quest list are checked with it, so every content file the game reads
// is checked when it starts. Throws AppError naming the file when the content is broken.
class BattleContent {
public:
    static std::shared_ptr<const ArenaContent> Load();
};

}  // namespace ab
