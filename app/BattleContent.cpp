#include "app/BattleContent.h"

#include "app/AppContext.h"
#include "arena/ArenaContent.h"
#include "battle_ui/BattleUiContent.h"
#include "combat/CombatContent.h"
#include "platform/core/JsonNode.h"
#include "platform/core/Paths.h"
#include "profile/QuestResource.h"
#include "services/Localization.h"

namespace ab {

std::shared_ptr<const ArenaContent> BattleContent::Load() {
    try {
        Localization::Instance();  // a broken text table stops the program here
        // Read again only by a profile without a quest list, but checked on every start.
        QuestResource::Load();
        const auto dir = Paths::ContentDir();
        return ArenaContent::Load(dir, BattleUiContent::Dress(CombatContent::Load(dir)));
    } catch (const ContentError& e) {
        throw AppError(e.what());
    }
}

}  // namespace ab
