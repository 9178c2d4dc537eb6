#pragma once

#include <cstdint>
#include <vector>

#include "profile/Quest.h"
#include "profile/QuestStats.h"

namespace ab {

// The player's quests: every known quest with the number of times it was completed (the quest
// list), the five on offer (the active quests, copies of list entries whose goals stay fixed
// until the next replacement) and the counters of play since the last replacement.
//
// The menu calls UpdateQuests each time it starts; the battle result and the upgrade screens
// add to QuestStats() and then call CheckQuestsCompletion; the quests window collects rewards.
// Everything is written to the profile at each change ("quest_list", "active_quests",
// "quest_stats", "update_quest_date").
//
// Stored lists are cleaned as they are read (see Cleaned). A lazily created singleton reading
// the profile once; ResetInstance() drops it so the next
// Instance() reads the store again (references into the old one dangle). Main thread only.
class QuestManager {
public:
    static QuestManager& Instance();
    static void ResetInstance();
    // Reads the store again into the live instance, if there is one (after a change that was
    // not stored); references to it stay valid.
    static void ReloadInstance();

    const std::vector<Quest>& QuestList() const { return questList_; }
    const std::vector<Quest>& ActiveQuests() const { return activeQuests_; }
    // The live counters the changers write into before calling CheckQuestsCompletion.
    ab::QuestStats& QuestStats() { return stats_; }
    // Active quests completed and not yet collected: the menu's badge.
    std::int32_t CompleteQuestsCount() const { return completeQuestsCount_; }

    // Replaces the active quests when the local time is past the stored refresh time and no
    // completed quest waits to be collected. Returns whether they were replaced.
    bool UpdateQuests();
    // Draws five new active quests (never two of one non-zero group, never q_17 below rank 5
    // as shown), resets the counters and sets the next refresh to tomorrow 09:00 local time.
    void GenerateNewQuests();
    // Copies the counters into every active quest not yet complete and records new
    // completions (each raises its list entry's completeCount once), then stores the counters
    // and the active quests.
    void CheckQuestsCompletion();
    // One active quest's progress and completion (part of CheckQuestsCompletion).
    void CheckQuest(Quest& quest);
    // Marks the active quest with `quest`'s id collected and pays CurrencyManager::QuestReward
    // (250) coins (reported as "soft_currency" "reward"/"quest"). Only a completed, uncollected
    // quest pays: anything else changes nothing and returns false, so a second press never pays
    // twice.
    bool CollectReward(const Quest& quest);

private:
    QuestManager();
    void ReadStored();
    // A stored list as the game could have written it: quests it does not know are dropped, a
    // quest held twice is read once (it would be paid once per copy), a negative completion
    // count reads as 0; one warning for each kind of fault.
    static std::vector<Quest> Cleaned(std::vector<Quest> quests, const char* what);
    void CountCompleted();

    std::vector<Quest> questList_;
    std::vector<Quest> activeQuests_;
    ab::QuestStats stats_;
    std::int32_t completeQuestsCount_ = 0;
};

}  // namespace ab
