/*
 * Parses JSON text into a document and gives typed, checked access to it, throwing ContentError
 * with the file and the place when the content is wrong. Parse feeds the text through ContentSax,
 * which builds the tree and records where an error lies. Root then wraps the document in a node,
 * and operator[] and At step down from it, extending a JSON pointer that Fail puts in its message.
 * Nodes point into the document and do not own it, so it must outlive them and stay unchanged
 * while they are used.
 */
#include "platform/core/JsonNode.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>

namespace ab {

// Gives messages such as "a.json: at /3/name: expected a string, found null"; an empty place is
// left out. File and place are also kept separately.
ContentError::ContentError(const std::string& file, const std::string& place,
                           const std::string& what)
    : std::runtime_error(file + (place.empty() ? "" : ": at " + place) + ": " + what),
      file_(file),
      place_(place) {}

namespace {

using Json = nlohmann::json;

// Builds the document from the parser's events so that every error, whatever its kind, arrives
// here with its position: nlohmann reports a syntax error, a number too large for a double
// ("1e999") and broken UTF-8 alike through parse_error, which only the event interface is given
// with the line and column. It also refuses a key written twice in one object, which the plain
// parser would silently resolve to the last value.
class ContentSax final : public nlohmann::json_sax<Json> {
public:
    // Complete only when parsing succeeded; after a failure it holds whatever was built up to
    // then.
    Json root;
    std::string error;  // what went wrong
    std::string place;  // "line 3, column 8" or the object's JSON pointer

    bool null() override { return Add(Json(nullptr)); }
    bool boolean(bool v) override { return Add(Json(v)); }
    bool number_integer(number_integer_t v) override { return Add(Json(v)); }
    bool number_unsigned(number_unsigned_t v) override { return Add(Json(v)); }
    bool number_float(number_float_t v, const string_t&) override { return Add(Json(v)); }
    bool string(string_t& v) override { return Add(Json(std::move(v))); }
    bool binary(binary_t&) override {  // JSON text has none; only binary formats do
        error = "expected JSON text, found binary data";
        return false;
    }

    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    // Called before the member's value is read, so a repeated key stops the parse before it can
    // overwrite the first value. Returning false ends the parse.
    bool key(string_t& k) override {
        Json& object = *open_.back();
        if (object.contains(k)) {
            error = "the key \"" + k + "\" is written twice in one object";
            place = Pointer();
            return false;
        }
        key_ = std::move(k);
        return true;
    }

    bool parse_error(std::size_t offset, const std::string&,
                     const nlohmann::detail::exception& e) override {
        error = std::string("expected valid JSON (") + e.what() + ")";
        // `offset` counts the characters read up to and including the one that broke the text.
        std::size_t line = 1, column = 1;
        for (std::size_t i = 0; i + 1 < offset && i < text_.size(); ++i) {
            if (text_[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        place = "line " + std::to_string(line) + ", column " + std::to_string(column);
        return false;
    }

    explicit ContentSax(std::string_view text) : text_(text) {}

private:
    // Adds a finished value to the open array or object (or makes it the document) and returns
    // where it now lives.
    Json* Place(Json&& value) {
        // Nothing is open only for the outermost value, which becomes the document itself.
        if (open_.empty()) {
            root = std::move(value);
            return &root;
        }
        Json& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            path_.back() = std::to_string(parent.size() - 1);
            return &parent.back();
        }
        // The name is copied to the path because members of a nested object will overwrite key_,
        // while error places still need the outer name.
        path_.back() = key_;
        Json& slot = parent[key_];
        slot = std::move(value);
        return &slot;
    }
    bool Add(Json&& value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Json&& container) {
        // The container is put into its parent while still empty and filled there. The stored
        // pointer stays valid because a parent gets no new elements while its child is open, so
        // its array cannot reallocate under it.
        open_.push_back(Place(std::move(container)));
        // Starts empty; Place writes the name or index of the new level's children here.
        path_.emplace_back();
        return true;
    }
    // Both stacks shrink together, as they grew in Open, so path_ has one entry for each open
    // level.
    bool Close() {
        open_.pop_back();
        path_.pop_back();
        return true;
    }
    // Leaves out the last entry, which names the previous child of the innermost level, so the
    // result points to the open container itself. With path_ holding "levels", "2", "name" it
    // gives "/levels/2".
    std::string Pointer() const {
        std::string p;
        for (std::size_t i = 0; i + 1 < path_.size(); ++i)
            p += "/" + path_[i];
        return p.empty() ? "/" : p;
    }

    std::vector<Json*> open_;        // the arrays and objects being filled, outermost first
    std::vector<std::string> path_;  // the member name or index of each open level's last child
    std::string key_;
    std::string_view text_;
};

}  // namespace

// `text` must stay alive during the call, since ContentSax keeps a view of it to work out line and
// column.
nlohmann::json JsonNode::Parse(std::string_view text, const std::string& fileName) {
    ContentSax sax(text);
    bool ok = false;
    try {
        ok = Json::sax_parse(text, &sax, Json::input_format_t::json, /*strict=*/true);
    } catch (const Json::exception& e) {
        // The event interface reports every parse failure itself; anything that still escapes
        // is a content fault all the same, never a crash.
        throw ContentError(fileName, "", std::string("expected valid JSON (") + e.what() + ")");
    }
    // The handlers that return false set `error` first, so the message has its reason.
    if (!ok) throw ContentError(fileName, sax.place, sax.error);
    // The move is needed because root is a member of a local object, not a local itself, and would
    // be copied otherwise.
    return std::move(sax.root);
}

nlohmann::json JsonNode::LoadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(path.string(), "", "cannot open the file");
    std::stringstream buffer;
    // An empty file gives an empty string, which Parse then refuses as invalid JSON.
    buffer << in.rdbuf();
    return Parse(buffer.str(), path.string());
}

JsonNode JsonNode::Root(const nlohmann::json& doc, std::string fileName) {
    // The file name is held by a shared pointer that child nodes receive too, so stepping down
    // does not copy the string.
    return JsonNode(&doc, std::make_shared<const std::string>(std::move(fileName)), "");
}

std::string JsonNode::Found() const {
    switch (json_->type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::array:
            return "an array";
        case nlohmann::json::value_t::string:
            return "the string \"" + json_->get<std::string>() + "\"";
        case nlohmann::json::value_t::boolean:
            return json_->get<bool>() ? "true" : "false";
        // Signed, unsigned and floating-point numbers end up here, and dump writes them as JSON.
        default:
            return "the number " + json_->dump();
    }
}

// Does not return: the readers below rely on the throw and go on as if the type had been checked.
void JsonNode::Fail(const std::string& expected) const {
    throw ContentError(*file_, pointer_.empty() ? "/" : pointer_,
                       "expected " + expected + ", found " + Found());
}

bool JsonNode::Has(std::string_view key) const {
    // Gives false for a node that is not an object, where operator[] would throw.
    return json_->is_object() && json_->contains(key);
}

JsonNode JsonNode::operator[](std::string_view key) const {
    if (!json_->is_object()) Fail("an object with member \"" + std::string(key) + "\"");
    auto it = json_->find(key);
    if (it == json_->end())
        throw ContentError(*file_, pointer_.empty() ? "/" : pointer_,
                           "expected a member \"" + std::string(key) + "\"");
    return JsonNode(&*it, file_, pointer_ + "/" + std::string(key));
}

std::optional<JsonNode> JsonNode::Get(std::string_view key) const {
    // A member whose value is null still counts as present and comes back as a node.
    if (!Has(key)) return std::nullopt;
    return (*this)[key];
}

JsonNode JsonNode::At(size_t index) const {
    if (!json_->is_array()) Fail("an array");
    // Index 2 in an array of two reports "expected at least 3 elements".
    if (index >= json_->size())
        throw ContentError(*file_, pointer_.empty() ? "/" : pointer_,
                           "expected at least " + std::to_string(index + 1) + " elements");
    return JsonNode(&(*json_)[index], file_, pointer_ + "/" + std::to_string(index));
}

size_t JsonNode::Size() const {
    if (!json_->is_array()) Fail("an array");
    return json_->size();
}

std::vector<JsonNode> JsonNode::Elements() const {
    std::vector<JsonNode> out;
    // Size throws when this is not an array, so the loop needs no check of its own.
    const size_t n = Size();
    out.reserve(n);
    for (size_t i = 0; i < n; ++i)
        out.push_back(At(i));
    return out;
}

std::vector<std::string> JsonNode::Keys() const {
    if (!json_->is_object()) Fail("an object");
    std::vector<std::string> keys;
    // nlohmann's default object type is sorted, so the keys come in alphabetical order, not in the
    // order of the file.
    for (auto it = json_->begin(); it != json_->end(); ++it)
        keys.push_back(it.key());
    return keys;
}

int JsonNode::Int() const {
    // This test must come first, because is_number_integer is also true for unsigned values. A
    // value outside the range of int falls through to Fail.
    if (json_->is_number_unsigned()) {  // read as unsigned: 2^64 - 1 is not -1
        const auto v = json_->get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(INT32_MAX)) return static_cast<int>(v);
    } else if (json_->is_number_integer()) {
        const auto v = json_->get<std::int64_t>();
        if (v >= INT32_MIN && v <= INT32_MAX) return static_cast<int>(v);
    }
    if (json_->is_number_float()) {
        const double d = json_->get<double>();
        // A number written as 3.0 or 1e3 is accepted as whole, while 3.5 is not. The range is
        // checked before the cast, which would be undefined outside it.
        if (std::floor(d) == d && d >= INT32_MIN && d <= INT32_MAX) return static_cast<int>(d);
    }
    Fail("a whole number");
}

int JsonNode::Int(int min, int max) const {
    const int v = Int();
    // Both bounds are allowed values.
    if (v < min || v > max)
        Fail("a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    return v;
}

float JsonNode::Float() const {
    if (!json_->is_number()) Fail("a number");
    // A double beyond the range of a float has no float value (the conversion is undefined).
    const double d = json_->get<double>();
    // Written as a negated <= so that NaN, which fails any comparison, is refused as well.
    if (!(std::fabs(d) <= std::numeric_limits<float>::max()))
        Fail("a number within the range of a float");
    return static_cast<float>(d);
}

float JsonNode::Float(float min, float max) const {
    const float v = Float();
    if (!(v >= min && v <= max)) {
        // A stream prints 0.5 where std::to_string would print 0.500000.
        std::ostringstream s;
        s << "a number from " << min << " to " << max;
        Fail(s.str());
    }
    return v;
}

bool JsonNode::Bool() const {
    if (!json_->is_boolean()) Fail("true or false");
    return json_->get<bool>();
}

std::string JsonNode::String() const {
    if (!json_->is_string()) Fail("a string");
    return json_->get<std::string>();
}

std::string JsonNode::NonEmptyString() const {
    std::string s = String();
    if (s.empty()) Fail("a non-empty string");
    return s;
}

// Copies the names so that the vector overload does the matching and the error text for both.
int JsonNode::OneOf(std::initializer_list<std::string_view> names) const {
    return OneOf(std::vector<std::string>(names.begin(), names.end()));
}

// Returns the position in `names`, so the order of the names must match whatever the caller maps
// the index to. The comparison is exact, including case.
int JsonNode::OneOf(const std::vector<std::string>& names) const {
    std::string list;
    for (size_t i = 0; i < names.size(); ++i)
        list += (i ? ", \"" : "\"") + names[i] + "\"";
    if (!json_->is_string()) Fail("one of " + list);
    const std::string s = json_->get<std::string>();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == s) return static_cast<int>(i);
    Fail("one of " + list);
}

// The fallback stands in for a missing key, or for a node that is not an object. A value that is
// present but of the wrong type, null included, still throws. The three readers below follow the
// same rule.
int JsonNode::IntOr(std::string_view key, int fallback) const {
    auto n = Get(key);
    return n ? n->Int() : fallback;
}
float JsonNode::FloatOr(std::string_view key, float fallback) const {
    auto n = Get(key);
    return n ? n->Float() : fallback;
}
bool JsonNode::BoolOr(std::string_view key, bool fallback) const {
    auto n = Get(key);
    return n ? n->Bool() : fallback;
}
std::string JsonNode::StringOr(std::string_view key, std::string fallback) const {
    auto n = Get(key);
    return n ? n->String() : std::move(fallback);
}

}  // namespace ab
