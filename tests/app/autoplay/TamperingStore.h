/*
 * Forwards each call to a wrapped store, which holds all the data; this class keeps no copy. Reads
 * therefore show what was really written, changed integers included. Only SetInt alters anything:
 * strings, deletes and batches go through as they came.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/storage/KeyValueStore.h"

namespace ab::test {

// A profile store that passes everything on to another one, except that `tamper` may change
// the integers written (a faulty write the autoplay checks must notice).
class TamperingStore final : public KeyValueStore {
public:
    using Tamper = std::function<std::int32_t(std::string_view key, std::int32_t value)>;

    explicit TamperingStore(std::shared_ptr<KeyValueStore> inner) : inner_(std::move(inner)) {}

    Tamper tamper;

    ValueType TypeOf(std::string_view key) const override { return inner_->TypeOf(key); }
    std::optional<std::int32_t> FindInt(std::string_view key) const override {
        return inner_->FindInt(key);
    }
    std::optional<std::string> FindString(std::string_view key) const override {
        return inner_->FindString(key);
    }
    bool SetInt(std::string_view key, std::int32_t value) override {
        // An empty std::function tests false, so with no `tamper` set the value goes through
        // unchanged; calling an empty one would throw. The caller gets the inner store's result
        // and no sign that the number was altered.
        return inner_->SetInt(key, tamper ? tamper(key, value) : value);
    }
    bool SetString(std::string_view key, std::string_view value) override {
        return inner_->SetString(key, value);
    }
    bool DeleteKey(std::string_view key) override { return inner_->DeleteKey(key); }
    bool DeleteAll() override { return inner_->DeleteAll(); }
    std::vector<std::string> Keys() const override { return inner_->Keys(); }

protected:
    // The three batch hooks use the inner store's public batch calls, so the batch lives there and
    // not in this wrapper.
    bool OpenBatch() override { return inner_->BeginBatch(); }
    bool StoreBatch() override { return inner_->CommitBatch(); }
    void DropBatch() override { inner_->CancelBatch(); }

private:
    std::shared_ptr<KeyValueStore> inner_;
};

}  // namespace ab::test
