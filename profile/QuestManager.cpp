#include "profile/QuestManager.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "ads_analytics/ProfileEvents.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Rng.h"
#include "profile/CurrencyManager.h"
#include "profile/DailyReset.h"
#include "profile/Preferences.h"
#include "profile/ProfileTransaction.h"
#include "profile/QuestTable.h"
#include "profile/RankManager.h"

namespace ab {
namespace {

std::unique_ptr<QuestManager>& Slot() {
    static std::unique_ptr<QuestManager> instance;
    return instance;
}

}  // namespace

QuestManager& QuestManager::Instance() {
    // Construction reads the profile, so the intended store must be bound before the first call.
    if (!Slot()) Slot().reset(new QuestManager());
    return *Slot();
}

void QuestManager::ResetInstance() {
    Slot().reset();
}

void QuestManager::ReloadInstance() {
    if (Slot()) Slot()->ReadStored();
}

QuestManager::QuestManager() {
    ReadStored();
}

void QuestManager::ReadStored() {
    Preferences& prefs = Preferences::Instance();
    questList_ = Cleaned(prefs.GetQuestList(), "quest list");
    activeQuests_ = Cleaned(prefs.GetActiveQuests(), "active quests");
    stats_ = prefs.GetQuestStats();
    CountCompleted();
}

std::vector<Quest> QuestManager::Cleaned(std::vector<Quest> quests, const char* what) {
    std::vector<Quest> kept;
    int unknown = 0, twice = 0;
    for (Quest& q : quests) {
        if (!Quest::IsKnownId(q.id)) {
            ++unknown;
            continue;
        }
        const auto first =
            std::find_if(kept.begin(), kept.end(), [&](const Quest& k) { return k.id == q.id; });
        if (first != kept.end()) {
            // A copy is never paid again: one collected copy marks the quest collected.
            first->collected = first->collected || q.collected;
            ++twice;
            continue;
        }
        q.completeCount = std::max(q.completeCount, 0);
        kept.push_back(std::move(q));
    }
    if (unknown > 0)
        Log::Warn("the stored {} holds {} quests the game does not know; reading them as none",
                  what, unknown);
    if (twice > 0)
        Log::Warn("the stored {} holds {} copies of quests it already holds; reading one of each",
                  what, twice);
    return kept;
}

void QuestManager::CountCompleted() {
    completeQuestsCount_ = static_cast<std::int32_t>(
        std::count_if(activeQuests_.begin(), activeQuests_.end(),
                      [](const Quest& q) { return q.Completed() && !q.collected; }));
}

bool QuestManager::UpdateQuests() {
    const DateTime refresh = Preferences::Instance().GetUpdateQuestDate();
    // The comparison is strict: at exactly the refresh time nothing is replaced yet.
    if (!(Clock::Current().LocalNow() > refresh)) return false;
    // The old quests stay until their rewards are taken.
    for (const Quest& q : activeQuests_)
        if (q.Completed() && !q.collected) return false;
    GenerateNewQuests();
    return true;
}

void QuestManager::GenerateNewQuests() {
    activeQuests_.clear();
    const bool leagueQuestAllowed = RankManager::Instance().Rank() >= Quest::kLeagueQuestMinRank;
    const auto acceptable = [&](const Quest& candidate) {
        if (candidate.id == Quest::kLeagueQuestId && !leagueQuestAllowed) return false;
        for (const Quest& a : activeQuests_)
            if (a.id == candidate.id || (candidate.group != 0 && a.group == candidate.group))
                return false;
        return true;
    };
    const int size = static_cast<int>(questList_.size());
    while (static_cast<int>(activeQuests_.size()) < Quest::kActiveCount) {
        // The shipped list always allows five (checked when it is loaded); a damaged stored
        // list may not, and drawing on would never end.
        if (std::none_of(questList_.begin(), questList_.end(), acceptable)) {
            Log::Warn("the quest list allows only {} quests on offer together; expected {}",
                      activeQuests_.size(), Quest::kActiveCount);
            break;
        }
        const Quest& candidate = questList_[Rng::Shared().Range(0, size)];
        if (acceptable(candidate)) activeQuests_.push_back(candidate);
    }
    stats_ = ab::QuestStats{};
    // Normally none: only a quest the game does not know is complete before any play.
    CountCompleted();
    // The new quests, their counters and the next refresh are stored together; not stored, the
    // old ones are read back.
    ProfileTransaction change("new quests");
    if (!change.active()) return;
    Preferences& prefs = Preferences::Instance();
    prefs.SetQuestStats(stats_);
    prefs.SetActiveQuests(activeQuests_);
    prefs.SetUpdateQuestDate(DailyReset::NextAfter(Clock::Current().LocalNow()));
    change.Commit();
}

void QuestManager::CheckQuestsCompletion() {
    // The counters, the active quests and the list's completion counts are stored together.
    ProfileTransaction change("quest progress");
    if (!change.active()) return;
    for (Quest& q : activeQuests_)
        if (!q.Completed()) CheckQuest(q);
    Preferences& prefs = Preferences::Instance();
    prefs.SetQuestStats(stats_);
    prefs.SetActiveQuests(activeQuests_);
    change.Commit();
}

// Expects a quest that is not yet complete; a completed one passed in would raise both counts a
// second time.
void QuestManager::CheckQuest(Quest& quest) {
    if (const QuestTable::Entry* entry = QuestTable::Find(quest.id))
        quest.progress = entry->progress(stats_);
    if (!quest.Completed()) return;
    // The list entry's count decides the goal of the next draw; the active copy keeps its own.
    const auto listed = std::find_if(questList_.begin(), questList_.end(),
                                     [&](const Quest& q) { return q.id == quest.id; });
    // The limit check avoids signed overflow. With both counts at 2, the entry goes to 3 and the
    // active copy stays at 2, so its goal does not move after completion.
    if (listed != questList_.end() &&
        listed->completeCount < std::numeric_limits<std::int32_t>::max())
        ++listed->completeCount;
    ++completeQuestsCount_;
    // Saved here because CheckQuestsCompletion stores just the counters and the active quests.
    Preferences::Instance().SetQuestList(questList_);
}

bool QuestManager::CollectReward(const Quest& quest) {
    const auto payable = [&](const Quest& q) {
        return q.id == quest.id && !q.collected && q.Completed();
    };
    if (std::none_of(activeQuests_.begin(), activeQuests_.end(), payable)) return false;
    // The coins and the quest's collected mark are stored together.
    ProfileTransaction reward("quest reward");
    if (!reward.active()) return false;
    for (Quest& q : activeQuests_) {
        if (!payable(q)) continue;
        q.collected = true;
        --completeQuestsCount_;
    }
    CurrencyManager::Instance().AddCoins(CurrencyManager::QuestReward, ProfileEvents::kReward,
                                         ProfileEvents::kQuest);
    Preferences::Instance().SetActiveQuests(activeQuests_);
    return reward.Commit();  // not stored: the quests and coins are read back
}

}  // namespace ab
