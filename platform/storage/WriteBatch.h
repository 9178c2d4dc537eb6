#pragma once

#include <string_view>

namespace ab {

class KeyValueStore;

// One write batch of a KeyValueStore, held for a scope: every write to the store while it is
// open joins the batch; Commit stores them together; a batch left without Commit (an early
// return, an error path) is cancelled when it goes away, so none of its writes is kept.
//
//     WriteBatch batch(store, "rank up");
//     if (!batch.active()) return false;  // nothing may be written one by one instead
//     store.SetInt("coins", coins);
//     store.SetInt("rank", rank);
//     return batch.Commit();
class WriteBatch {
public:
    // `operation` names the batch while it is open (KeyValueStore::operationInFlight).
    explicit WriteBatch(KeyValueStore& store, std::string_view operation = {});
    ~WriteBatch();
    WriteBatch(WriteBatch&& other) noexcept;
    WriteBatch& operator=(WriteBatch&&) = delete;
    WriteBatch(const WriteBatch&) = delete;
    WriteBatch& operator=(const WriteBatch&) = delete;

    // The batch was started and is neither committed nor cancelled yet.
    bool active() const { return store_ != nullptr; }
    // Stores the batch; false (nothing of it stored) when it failed or was not active.
    bool Commit();
    void Cancel();

private:
    KeyValueStore* store_;
};

}  // namespace ab
