/*
 * Fills a window for the rank just reached and then shows it. Setup hides all reward cells, walks
 * the armory's weapons and characters of that rank, and passes each record to the cells bearing
 * its name. It can run repeatedly, since each run starts from hidden cells.
 */
#include "battle_ui/RankUpWindow.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "profile/ArmoryManager.h"
#include "profile/RankManager.h"
#include "profile/RankRewardCell.h"

namespace ab {
namespace {

// The reward cells under `rewards` named `name`.
template <typename Init>
void InitCells(Transform& rewards, const std::string& name, Init init) {
    // There is no early exit, so every child with the name is initialised; a name without a cell
    // is silently skipped.
    for (Transform* child : rewards.children())
        if (child->gameObject().name() == name)
            if (RankRewardCell* cell = child->gameObject().GetComponent<RankRewardCell>())
                init(*cell);
}

}  // namespace

void RankUpWindow::Setup() {
    const int rank = RankManager::Instance().Rank();
    // Ranks count from zero inside and from one on screen: rank 4 reads "5".
    if (Text* text = rankValue.get()) text->text = std::to_string(rank + 1);
    if (Transform* cells = rewards.get()) {
        // Must come before the loops below, or it would hide the new cells again. Children without
        // a RankRewardCell are left alone.
        for (Transform* child : cells->children())
            if (child->gameObject().GetComponent<RankRewardCell>())
                child->gameObject().SetActive(false);
        const ArmoryManager& armory = ArmoryManager::Instance();
        for (const WeaponData& w : armory.weaponsData().data)
            if (w.rank == rank)
                InitCells(*cells, w.name, [&w](RankRewardCell& c) { c.InitWeaponReward(w); });
        for (const CharacterData& c : armory.charactersData().data)
            if (c.rank == rank)
                InitCells(*cells, c.name,
                          [&c](RankRewardCell& cell) { cell.InitCharacterReward(c); });
    }
    gameObject().SetActive(true);
}

bool RankUpWindow::isShowing() const {
    return gameObject().activeSelf();
}

}  // namespace ab
