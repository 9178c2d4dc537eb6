/*
 * Keeps the values in a map of variants and applies each write to it at once, even inside a batch,
 * which is why reads see batched writes. Writes and deletes pass through Refuse before touching
 * the map, so a refused one changes nothing. The batch hooks only manage the copy taken by
 * OpenBatch.
 */
#include "platform/storage/MemoryStore.h"

#include "platform/core/Log.h"

namespace ab {

KeyValueStore::ValueType MemoryStore::TypeOf(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return ValueType::None;
    return std::holds_alternative<std::int32_t>(it->second) ? ValueType::Int : ValueType::String;
}

std::optional<std::int32_t> MemoryStore::FindInt(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (const auto* v = std::get_if<std::int32_t>(&it->second)) return *v;
    return std::nullopt;
}

std::optional<std::string> MemoryStore::FindString(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (const auto* v = std::get_if<std::string>(&it->second)) return *v;
    return std::nullopt;
}

bool MemoryStore::Refuse(std::string_view key) {
    if (!failWrites_) return false;
    Log::Error("profile write of '{}' failed (simulated)", key);
    // Dooms the batch even if the caller ignores the false result, so the outermost commit drops
    // it.
    if (InBatch()) MarkBatchFailed();
    return true;
}

bool MemoryStore::SetInt(std::string_view key, std::int32_t value) {
    if (Refuse(key)) return false;
    values_.insert_or_assign(std::string(key), value);
    ++writes_;
    return true;
}

bool MemoryStore::SetString(std::string_view key, std::string_view value) {
    if (Refuse(key)) return false;
    values_.insert_or_assign(std::string(key), std::string(value));
    ++writes_;
    return true;
}

bool MemoryStore::DeleteKey(std::string_view key) {
    if (Refuse(key)) return false;
    // Deleting a missing key still succeeds and counts as a write.
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
    ++writes_;
    return true;
}

bool MemoryStore::DeleteAll() {
    if (Refuse("*")) return false;
    values_.clear();
    ++writes_;
    return true;
}

bool MemoryStore::OpenBatch() {
    beforeBatch_ = values_;
    return true;
}

bool MemoryStore::StoreBatch() {
    // The writes are in values_ already, so storing only gives up the way back.
    beforeBatch_.reset();
    return true;
}

void MemoryStore::DropBatch() {
    // Only the values go back; writes_ still counts the dropped writes.
    if (beforeBatch_) values_ = std::move(*beforeBatch_);
    beforeBatch_.reset();
}

std::vector<std::string> MemoryStore::Keys() const {
    std::vector<std::string> keys;
    // The map sorts its std::string keys by unsigned byte, which gives the order the base class
    // promises.
    for (const auto& [k, v] : values_)
        keys.push_back(k);
    return keys;
}

}  // namespace ab
