/*
 * Draws one quest into the widgets of a row and hands its reward over on request. Display does all
 * the drawing and keeps a copy of the quest, which CollectReward later passes to QuestManager
 * before drawing the manager's updated version. The widget references are tested before use, so a
 * row lacking some of them still shows the rest.
 */
#include "profile/QuestRow.h"

#include <algorithm>

#include "platform/core/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/CurrencyManager.h"
#include "profile/QuestManager.h"
#include "profile/QuestStats.h"
#include "profile/RewardPanelLook.h"
#include "services/UiSoundsManager.h"

namespace ab {
namespace {

void Show(const Ref<GameObject>& object, bool visible) {
    if (GameObject* o = object.get()) o->SetActive(visible);
}

std::int32_t ShownProgress(const Quest& quest) {
    if (quest.id == Quest::kTimeQuestId)
        // The measured time as it stands; "no time yet" reads as 0, not as the huge marker.
        return quest.progress == QuestStats::kNoTime ? 0 : std::max(quest.progress, 0);
    // Flooring the goal at 0 keeps the bounds in order, as std::clamp requires. A progress of 450
    // against a goal of 300 shows as 300.
    return std::clamp(quest.progress, 0, std::max(quest.Goal(), 0));
}

}  // namespace

std::string QuestRow::ProgressText(const Quest& quest) {
    return TextFormat::F("{0}/{1}", ShownProgress(quest), quest.Goal());
}

float QuestRow::ProgressFill(const Quest& quest) {
    // Has to come before the time quest's test, which would otherwise leave that quest's bar empty
    // even when it is met.
    if (quest.Completed()) return 1.f;
    if (quest.id == Quest::kTimeQuestId) return 0.f;  // a ceiling fills nothing until it is met
    const std::int32_t goal = quest.Goal();
    // 150 of 300 fills 0.5; a goal of 0 or less gives a full bar instead of a division by zero.
    return goal > 0 ? static_cast<float>(ShownProgress(quest)) / static_cast<float>(goal) : 1.f;
}

void QuestRow::Display(const Quest& quest) {
    currentQuest = quest;
    const bool completed = quest.Completed();
    if (Text* t = task.get()) {
        t->text = quest.Description();
        t->color = completed ? RewardPanelLook::kCompleted : RewardPanelLook::kText;
    }
    if (Text* p = progress.get()) {
        p->text = ProgressText(quest);
        p->gameObject().SetActive(!completed);
    }
    if (Image* bar = progressBar.get()) {
        bar->fillAmount = ProgressFill(quest);
        bar->color = completed ? RewardPanelLook::kGreen : RewardPanelLook::kBarFill;
    }
    if (Text* r = rewardValue.get()) r->text = TextFormat::F("{0}", CurrencyManager::QuestReward);
    // The collected flag decides between button and mark, so the two never show together; the coin
    // stays for as long as the reward is uncollected, completed or not.
    Show(collectBtn, completed && !quest.collected);
    Show(coinImg, !quest.collected);
    Show(completeImg, completed && quest.collected);
}

void QuestRow::CollectReward() {
    QuestManager& quests = QuestManager::Instance();
    quests.CollectReward(currentQuest);
    // The row keeps a copy: show the quest as the manager now has it.
    for (const Quest& q : quests.ActiveQuests())
        if (q.id == currentQuest.id) {
            Display(q);
            break;
        }
    if (UiSoundsManager* sounds = UiSoundsManager::Instance()) sounds->Upgrade();
}

}  // namespace ab
