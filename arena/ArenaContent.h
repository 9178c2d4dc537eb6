#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "arena/ArenaLayout.h"
#include "league/LeagueSettings.h"

namespace ab {

class AnimatorController;
class CombatContent;

// Everything the arena scenes are built from, loaded and checked once (a load boundary): the
// fifteen layouts (data/arenas/Arena_<zone>_<arena>.json, scene order), the league tuning
// (data/league.json, checked against each arena's spawn points), the vendors' animator
// (data/arenas/vendor_animator.json), the chests' animator (data/animation/chest.json) and the
// combat content (templates of combatants, weapons,
// runes and indicators). Any fault throws ContentError naming the file and the place; nothing is
// half loaded. Immutable once loaded and shared by the scene builders.
class ArenaContent {
public:
    static constexpr const char* kArenaFolder = "arenas";
    static constexpr const char* kVendorAnimatorFile = "vendor_animator.json";
    static constexpr const char* kAnimationFolder = "animation";
    static constexpr const char* kChestAnimatorFile = "chest.json";

    // `combat` may be given when the caller has loaded it already; otherwise it is loaded from
    // `dataDir` too.
    static std::shared_ptr<const ArenaContent> Load(
        const std::filesystem::path& dataDir,
        std::shared_ptr<const CombatContent> combat = nullptr);

    std::vector<ArenaLayout> layouts;  // "Arena_1_1" … "Arena_5_3"
    std::vector<LeagueSettings::Setting> leagues;
    std::shared_ptr<const AnimatorController> vendorAnimator;
    std::shared_ptr<const AnimatorController> chestAnimator;  // "Hit" and "Open" triggers
    std::shared_ptr<const CombatContent> combat;

    // The layout of a scene, or nullptr.
    const ArenaLayout* Find(std::string_view scene) const;
};

}  // namespace ab
