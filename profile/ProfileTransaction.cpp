/*
 * Ties a store batch to the profile state held in memory. The constructor looks up the outermost
 * open transaction: if there is none, this one takes that place and holds analytics, otherwise it
 * just opens a nested batch. Commit and Cancel finish the batch first, then restore memory if
 * nothing was stored, then let End release the events.
 */
#include "profile/ProfileTransaction.h"

#include <utility>

#include "ads_analytics/Analytics.h"
#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "profile/ArmoryManager.h"
#include "profile/CurrencyManager.h"
#include "profile/DailyRewardManager.h"
#include "profile/Preferences.h"
#include "profile/QuestManager.h"
#include "profile/RankManager.h"

namespace ab {
namespace {

ProfileTransaction*& Outermost() {
    static ProfileTransaction* open = nullptr;
    return open;
}

}  // namespace

ProfileTransaction::ProfileTransaction(std::string_view operation)
    : operation_(operation),
      outer_(Outermost()),
      batch_(Preferences::Instance().BeginBatch(operation)) {
    // Returning before registration leaves nothing to undo: the destructor's Cancel sees an
    // inactive batch and stops.
    if (!batch_.active()) {
        Log::Error("the profile cannot store a {} now; nothing of it is done", operation_);
        return;
    }
    if (outer_) return;
    Outermost() = this;
    Analytics::Hold();
}

ProfileTransaction::~ProfileTransaction() {
    Cancel();
}

bool ProfileTransaction::Commit() {
    if (!active()) return false;
    const bool stored = batch_.Commit();
    if (!stored && !outer_)
        Log::Error("the {} could not be saved; the profile keeps what it had", operation_);
    if (!stored) RollBack();
    End(stored);
    return stored;
}

void ProfileTransaction::Cancel() {
    if (!active()) return;
    batch_.Cancel();
    RollBack();
    End(false);
}

void ProfileTransaction::End(bool stored) {
    // An inner transaction stops here, so events stay held until the outermost ends.
    if (Outermost() != this) return;
    Outermost() = nullptr;
    Analytics::Release(stored);
}

void ProfileTransaction::OnRollBack(std::function<void()> restore) {
    if (outer_)
        outer_->OnRollBack(std::move(restore));
    else
        restore_.push_back(std::move(restore));
}

void ProfileTransaction::RollBack() {
    // An inner transaction leaves the restoring to the outermost, which decides.
    if (outer_) return;
    // The batch is already finished, so the reloads below read the values kept by the store.
    // Newest first undoes changes in reverse, and empty functions are skipped.
    for (auto it = restore_.rbegin(); it != restore_.rend(); ++it)
        if (*it) (*it)();
    restore_.clear();
    CurrencyManager::ReloadInstance();
    RankManager::ReloadInstance();
    QuestManager::ReloadInstance();
    DailyRewardManager::ReloadInstance();
    ArmoryManager::ReloadInstance();
}

}  // namespace ab
