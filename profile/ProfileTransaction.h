#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/WriteBatch.h"

namespace ab {

// One operation of the game that changes more than one stored value — a purchase, an upgrade,
// a daily reward, a quest reward, a battle's payment — as one write batch of the profile store:
// every value it writes lands together at Commit, or none does, whether the process is killed
// in the middle, the disk is full or a write fails. Its name is the store's operation in flight
// while it is open.
//
//     ProfileTransaction change("buy");
//     if (!change.active()) return false;  // nothing may be written one value at a time instead
//     currency.SpendCoins(price, …);
//     armory.OpenCharacter(name);
//     return change.Commit();
//
// Transactions nest: an inner one (a quest check inside a payment) joins the outermost, whose
// commit stores everything. When the outermost ends without storing (it could not start its
// commit, failed, or was left without Commit), the profile singletons read the store again in
// place (references to them stay valid), so what the screens show is what the profile holds, and
// the operation's own extra state is put back through the functions given to OnRollBack. The
// analytics events reported meanwhile are sent once it is stored and dropped otherwise
// (Analytics::Hold). Main thread only.
class ProfileTransaction {
public:
    explicit ProfileTransaction(std::string_view operation);
    ~ProfileTransaction();
    ProfileTransaction(const ProfileTransaction&) = delete;
    ProfileTransaction& operator=(const ProfileTransaction&) = delete;

    // The batch was started and is neither committed nor cancelled yet.
    bool active() const { return batch_.active(); }
    // Stores every write since the start; false when none of them is stored.
    bool Commit();
    // Drops every write since the start (the whole operation, when nested).
    void Cancel();
    // Called (newest first) when the outermost operation ends without being stored; given to
    // an inner transaction, it is handed to the outermost.
    void OnRollBack(std::function<void()> restore);

private:
    void RollBack();
    void End(bool stored);

    std::string operation_;
    ProfileTransaction* outer_;  // the outermost open transaction; none: this one is
    WriteBatch batch_;
    std::vector<std::function<void()>> restore_;
};

}  // namespace ab
