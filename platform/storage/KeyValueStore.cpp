/*
 * Counts nested batches so that the OpenBatch, StoreBatch and DropBatch hooks run for the
 * outermost level only.
 */
#include "platform/storage/KeyValueStore.h"

#include <cassert>

namespace ab {

bool KeyValueStore::BeginBatch() {
    if (batchDepth_ == 0) {
        if (!OpenBatch()) return false;
        batchFailed_ = false;
    }
    ++batchDepth_;
    return true;
}

bool KeyValueStore::CommitBatch() {
    assert(batchDepth_ > 0 && "CommitBatch without BeginBatch");
    if (batchDepth_ <= 0) return false;
    // The depth falls before either hook runs, so InBatch is already false inside StoreBatch and
    // DropBatch.
    if (--batchDepth_ > 0) return !batchFailed_;
    if (batchFailed_) {
        DropBatch();
        return false;
    }
    return StoreBatch();
}

void KeyValueStore::CancelBatch() {
    assert(batchDepth_ > 0 && "CancelBatch without BeginBatch");
    if (batchDepth_ <= 0) return;
    batchFailed_ = true;
    if (--batchDepth_ == 0) DropBatch();
}

}  // namespace ab
