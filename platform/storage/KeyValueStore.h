#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ab {

// The profile's persistent key-value store: each key holds either a 32-bit integer or a string.
// Writing a key replaces its value and its kind. Every write is durable when it returns true;
// a failed write returns false, logs why, and leaves the stored value as it was.
//
// Write batches: the writes made between BeginBatch and the matching CommitBatch become durable
// together or not at all. A crash or a killed process before the commit has returned, a failed
// write inside the batch, or CancelBatch leaves every key as it was before BeginBatch. Reads
// inside the batch see its writes; a write inside it returns true when the batch took it.
// Batches nest: an inner pair joins the outermost batch, only the outermost commit writes, and
// an inner cancel dooms the whole batch (the outermost commit then returns false). Use it
// through WriteBatch, which cancels what was not committed.
//
// A batch is named after the game's operation it stores ("buy", "daily reward", …): the name
// of the outermost open batch is the operation in flight, so a crash test can stop the process
// inside a given operation.
class KeyValueStore {
public:
    enum class ValueType { None, Int, String };

    virtual ~KeyValueStore() = default;

    virtual ValueType TypeOf(std::string_view key) const = 0;
    bool HasKey(std::string_view key) const { return TypeOf(key) != ValueType::None; }

    // The stored value; none when the key is missing or holds the other kind.
    virtual std::optional<std::int32_t> FindInt(std::string_view key) const = 0;
    virtual std::optional<std::string> FindString(std::string_view key) const = 0;
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const {
        return FindInt(key).value_or(fallback);
    }
    std::string GetString(std::string_view key, std::string fallback = {}) const {
        auto v = FindString(key);
        return v ? std::move(*v) : std::move(fallback);
    }

    virtual bool SetInt(std::string_view key, std::int32_t value) = 0;
    virtual bool SetString(std::string_view key, std::string_view value) = 0;
    virtual bool DeleteKey(std::string_view key) = 0;
    virtual bool DeleteAll() = 0;
    // Every key, in byte order.
    virtual std::vector<std::string> Keys() const = 0;

    // False when no batch could be started (logged); nothing is open then, and later writes
    // are single writes again. `operation` names the outermost batch; an inner one keeps it.
    bool BeginBatch(std::string_view operation = {});
    // Ends one level. The outermost commit returns whether every write of the batch is stored;
    // false means none is. An inner commit returns whether the batch is still sound.
    bool CommitBatch();
    void CancelBatch();
    bool InBatch() const { return batchDepth_ > 0; }
    // The name of the outermost open batch; empty when none is open.
    const std::string& operationInFlight() const { return operation_; }

protected:
    // The outermost batch on the medium: start holding writes, store them all, drop them all.
    // A store that cannot hold writes back keeps these: it refuses every batch.
    virtual bool OpenBatch() { return false; }
    virtual bool StoreBatch() { return false; }
    virtual void DropBatch() {}
    // A write inside the batch failed: the batch can no longer be stored whole.
    void MarkBatchFailed() { batchFailed_ = true; }

private:
    int batchDepth_ = 0;
    bool batchFailed_ = false;
    std::string operation_;
};

}  // namespace ab
