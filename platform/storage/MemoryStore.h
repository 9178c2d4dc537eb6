#pragma once

#include <map>
#include <optional>
#include <variant>

#include "platform/storage/KeyValueStore.h"

namespace ab {

// A store that lives only in memory, for tests and throw-away runs. Writes never fail unless a
// test asks them to (SetFailWrites), which lets callers' error paths be exercised; a write that
// fails inside a batch dooms the batch, as on disk. A batch keeps a copy of the values from its
// start and puts it back when it is dropped.
class MemoryStore final : public KeyValueStore {
public:
    ValueType TypeOf(std::string_view key) const override;
    std::optional<std::int32_t> FindInt(std::string_view key) const override;
    std::optional<std::string> FindString(std::string_view key) const override;
    bool SetInt(std::string_view key, std::int32_t value) override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool DeleteKey(std::string_view key) override;
    bool DeleteAll() override;
    std::vector<std::string> Keys() const override;

    void SetFailWrites(bool fail) { failWrites_ = fail; }
    int writeCount() const { return writes_; }  // successful writes so far

protected:
    bool OpenBatch() override;
    bool StoreBatch() override;
    void DropBatch() override;

private:
    using Values = std::map<std::string, std::variant<std::int32_t, std::string>, std::less<>>;
    bool Refuse(std::string_view key);

    Values values_;
    std::optional<Values> beforeBatch_;
    bool failWrites_ = false;
    int writes_ = 0;
};

}  // namespace ab
