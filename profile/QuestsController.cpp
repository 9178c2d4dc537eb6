/*
 * Pairs the active quests with the window's row objects when it opens and refreshes the coin text
 * on every Update. Rows are filled only in Show, so a change of the active quests while the window
 * is open needs another Show to appear.
 */
#include "profile/QuestsController.h"

#include "platform/core/TextFormat.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"
#include "profile/CurrencyManager.h"
#include "profile/QuestManager.h"
#include "profile/QuestRow.h"

namespace ab {

void QuestsController::Show() {
    const auto& active = QuestManager::Instance().ActiveQuests();
    if (Transform* list = rows.get()) {
        int i = 0;
        for (Transform* child : list->children()) {
            QuestRow* row = child->gameObject().GetComponent<QuestRow>();
            // The index counts children, not filled rows: child n belongs to quest n, and a child
            // without a QuestRow is hidden.
            const bool shown = row && i < static_cast<int>(active.size());
            child->gameObject().SetActive(shown);
            if (shown) row->Display(active[i]);
            ++i;
        }
    }
    gameObject().SetActive(true);
    // Sets the balance at once rather than leaving the old text until the next frame's update.
    Update();
}

void QuestsController::Hide() {
    gameObject().SetActive(false);
}

bool QuestsController::isShowing() const {
    return gameObject().activeSelf();
}

int QuestsController::rowCount() const {
    const Transform* list = rows.get();
    return list ? static_cast<int>(list->children().size()) : 0;
}

void QuestsController::Update() {
    if (Text* coins = coinsValue.get())
        coins->text = TextFormat::F("{0}", CurrencyManager::Instance().Coins());
}

}  // namespace ab
