/*
 * Gathers everything the arena scenes need into one shared object. The order of loading matters:
 * the combat content comes first because each layout's rune kinds are checked against its
 * templates, and the layouts come before the league tuning, which is given the spawn count of
 * every arena. An exception from a step leaves Load before anything is returned.
 */
#include "arena/ArenaContent.h"

#include <string>

#include "combat/CombatContent.h"
#include "league/LeagueManager.h"
#include "league/LeagueTuning.h"
#include "platform/animation/AnimatorControllerLoader.h"
#include "platform/core/JsonNode.h"

namespace ab {
namespace {

// Every rune kind a layout offers needs a rune template.
void CheckRuneTemplates(const ArenaLayout& layout, const CombatContent& combat) {
    // A rune kind's enum value is its index in combat.runes, and an empty entry there means no
    // template. The two indices build the JSON place, such as /runePoints/1/runes/0.
    for (size_t p = 0; p < layout.runePoints.size(); ++p) {
        const auto& runes = layout.runePoints[p].runes;
        for (size_t r = 0; r < runes.size(); ++r)
            if (!combat.runes[static_cast<size_t>(runes[r])])
                throw ContentError(
                    layout.file, "/runePoints/" + std::to_string(p) + "/runes/" + std::to_string(r),
                    "expected a rune kind the combat content has a template for, "
                    "found \"" +
                        std::string(EnumName(runes[r])) + "\"");
    }
}

}  // namespace

std::shared_ptr<const ArenaContent> ArenaContent::Load(
    const std::filesystem::path& dataDir, std::shared_ptr<const CombatContent> combat) {
    auto content = std::make_shared<ArenaContent>();
    content->combat = combat ? std::move(combat) : CombatContent::Load(dataDir);

    LeagueTuning::SpawnCapacity capacity{};
    for (size_t z = 0; z < LeagueManager::Arenas.size(); ++z) {
        for (size_t a = 0; a < LeagueManager::Arenas[z].size(); ++a) {
            const std::string scene(LeagueManager::Arenas[z][a]);
            ArenaLayout layout = ArenaLayout::Load(dataDir / kArenaFolder / (scene + ".json"));
            CheckRuneTemplates(layout, *content->combat);
            // Must be read before the move below, which gives the layout's spawns away.
            capacity[z][a] = static_cast<int>(layout.spawns.size());
            content->layouts.push_back(std::move(layout));
        }
    }
    content->leagues = LeagueTuning::Load(dataDir / LeagueTuning::kFileName, &capacity);
    content->vendorAnimator =
        AnimatorControllerLoader::Load(dataDir / kArenaFolder / kVendorAnimatorFile);
    content->chestAnimator =
        AnimatorControllerLoader::Load(dataDir / kAnimationFolder / kChestAnimatorFile);
    return content;
}

// The result points into `layouts`, so it is valid only while this content lives and the vector is
// unchanged.
const ArenaLayout* ArenaContent::Find(std::string_view scene) const {
    for (const ArenaLayout& layout : layouts)
        if (layout.name == scene) return &layout;
    return nullptr;
}

}  // namespace ab
