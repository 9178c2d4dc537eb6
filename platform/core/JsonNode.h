#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace ab {

// A content file that is missing or malformed. Thrown only while loading (a load boundary);
// the message names the file, the place inside it and what was expected.
class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& file, const std::string& place, const std::string& what);
    const std::string& file() const { return file_; }
    const std::string& place() const { return place_; }

private:
    std::string file_, place_;
};

// A read-only view of one value of a content file, with its JSON pointer, for validating while
// reading: every accessor either returns a value that meets its contract or throws ContentError
// naming the file and the place ("data/arenas.json: at /Arena_1_1/spawns/3: expected ...").
class JsonNode {
public:
    // Reads and parses a file; a missing file, any JSON error (bad syntax, a number beyond the
    // range of a double such as 1e999, broken UTF-8) or a key written twice in one object
    // throws ContentError naming the file and the line and column, or the object.
    static nlohmann::json LoadFile(const std::filesystem::path& path);
    // The same for text already in memory; `fileName` names it in errors.
    static nlohmann::json Parse(std::string_view text, const std::string& fileName);
    static JsonNode Root(const nlohmann::json& doc, std::string fileName);

    const nlohmann::json& raw() const { return *json_; }
    const std::string& file() const { return *file_; }
    const std::string& pointer() const { return pointer_; }

    bool IsObject() const { return json_->is_object(); }
    bool IsArray() const { return json_->is_array(); }
    bool Has(std::string_view key) const;

    JsonNode operator[](std::string_view key) const;          // required member of an object
    std::optional<JsonNode> Get(std::string_view key) const;  // optional member
    JsonNode At(size_t index) const;                          // element of an array
    size_t Size() const;                                      // array length (must be an array)
    std::vector<JsonNode> Elements() const;                   // array elements
    std::vector<std::string> Keys() const;                    // object keys, sorted by name

    int Int() const;  // a whole number within 32 bits
    int Int(int min, int max) const;
    float Float() const;  // a number within the range of a float
    float Float(float min, float max) const;
    bool Bool() const;
    std::string String() const;
    std::string NonEmptyString() const;
    // The index of the string among `names`; anything else is an error listing them.
    int OneOf(std::initializer_list<std::string_view> names) const;
    int OneOf(const std::vector<std::string>& names) const;

    // Optional members with defaults.
    int IntOr(std::string_view key, int fallback) const;
    float FloatOr(std::string_view key, float fallback) const;
    bool BoolOr(std::string_view key, bool fallback) const;
    std::string StringOr(std::string_view key, std::string fallback) const;

    [[noreturn]] void Fail(const std::string& expected) const;

private:
    JsonNode(const nlohmann::json* j, std::shared_ptr<const std::string> file, std::string ptr)
        : json_(j), file_(std::move(file)), pointer_(std::move(ptr)) {}
    std::string Found() const;

    const nlohmann::json* json_;
    std::shared_ptr<const std::string> file_;
    std::string pointer_;
};

}  // namespace ab
