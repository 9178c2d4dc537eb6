/*
 * Loads the combat content first, passes it through the HUD dressing and builds the arena content
 * on the result, all from one content folder; a ContentError on the way leaves as an AppError with
 * the same text.
 */
#include "app/BattleContent.h"

#include "app/AppContext.h"
#include "arena/ArenaContent.h"
#include "battle_ui/BattleUiContent.h"
#include "combat/CombatContent.h"
#include "platform/core/JsonNode.h"
#include "platform/core/Paths.h"
#include "services/Localization.h"

namespace ab {

std::shared_ptr<const ArenaContent> BattleContent::Load() {
    try {
        Localization::Instance();  // a broken text table stops the program here
        const auto dir = Paths::ContentDir();
        return ArenaContent::Load(dir, BattleUiContent::Dress(CombatContent::Load(dir)));
    } catch (const ContentError& e) {
        throw AppError(e.what());
    }
}

}  // namespace ab
