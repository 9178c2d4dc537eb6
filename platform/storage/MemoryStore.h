#pragma once

#include <map>
#include <variant>

#include "platform/storage/KeyValueStore.h"

namespace ab {

// A store that lives only in memory, for tests and throw-away runs. Writes never fail unless a
// test asks them to (SetFailWrites), which lets callers' error paths be exercised.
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

private:
    std::map<std::string, std::variant<std::int32_t, std::string>, std::less<>> values_;
    bool failWrites_ = false;
    int writes_ = 0;
};

}  // namespace ab
