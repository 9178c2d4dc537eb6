/*
 * Ties a store's batch to one object: a non-null store_ means this object must still end the
 * batch, and committing, cancelling or moving from it clears the pointer.
 */
#include "platform/storage/WriteBatch.h"

#include <utility>

#include "platform/storage/KeyValueStore.h"

namespace ab {

WriteBatch::WriteBatch(KeyValueStore& store, std::string_view operation)
    : store_(store.BeginBatch(operation) ? &store : nullptr) {}

WriteBatch::WriteBatch(WriteBatch&& other) noexcept
    : store_(std::exchange(other.store_, nullptr)) {}

WriteBatch::~WriteBatch() {
    Cancel();
}

bool WriteBatch::Commit() {
    // Cleared before the store is called, so even after a failed commit the destructor has nothing
    // to cancel.
    KeyValueStore* store = std::exchange(store_, nullptr);
    return store && store->CommitBatch();
}

void WriteBatch::Cancel() {
    if (KeyValueStore* store = std::exchange(store_, nullptr)) store->CancelBatch();
}

}  // namespace ab
