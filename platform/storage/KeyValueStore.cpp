#include "platform/storage/KeyValueStore.h"

#include <cassert>

namespace ab {

bool KeyValueStore::BeginBatch(std::string_view operation) {
    if (batchDepth_ == 0) {
        operation_ = operation;  // already in flight while the medium opens the batch
        if (!OpenBatch()) {
            operation_.clear();
            return false;
        }
        batchFailed_ = false;
    }
    ++batchDepth_;
    return true;
}

bool KeyValueStore::CommitBatch() {
    assert(batchDepth_ > 0 && "CommitBatch without BeginBatch");
    if (batchDepth_ <= 0) return false;
    if (--batchDepth_ > 0) return !batchFailed_;
    // The operation stays in flight until the medium has stored or dropped it.
    bool stored = false;
    if (batchFailed_)
        DropBatch();
    else
        stored = StoreBatch();
    operation_.clear();
    return stored;
}

void KeyValueStore::CancelBatch() {
    assert(batchDepth_ > 0 && "CancelBatch without BeginBatch");
    if (batchDepth_ <= 0) return;
    batchFailed_ = true;
    if (--batchDepth_ > 0) return;
    DropBatch();
    operation_.clear();
}

}  // namespace ab
