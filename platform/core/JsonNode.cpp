#include "platform/core/JsonNode.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace ab {

ContentError::ContentError(const std::string& file, const std::string& place,
                           const std::string& what)
    : std::runtime_error(file + (place.empty() ? "" : ": at " + place) + ": " + what),
      file_(file),
      place_(place) {}

nlohmann::json JsonNode::LoadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(path.string(), "", "cannot open the file");
    std::stringstream buffer;
    buffer << in.rdbuf();
    // A key written twice would silently keep the last value: refuse it, naming the key.
    std::vector<std::vector<std::string>> seenKeys;
    std::string duplicate;
    auto watch = [&](int /*depth*/, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using E = nlohmann::json::parse_event_t;
        if (event == E::object_start) seenKeys.emplace_back();
        if (event == E::object_end && !seenKeys.empty()) seenKeys.pop_back();
        if (event == E::key && !seenKeys.empty() && duplicate.empty()) {
            const std::string key = parsed.get<std::string>();
            auto& keys = seenKeys.back();
            if (std::find(keys.begin(), keys.end(), key) != keys.end())
                duplicate = key;
            else
                keys.push_back(key);
        }
        return true;
    };
    try {
        nlohmann::json doc = nlohmann::json::parse(buffer.str(), watch);
        if (!duplicate.empty())
            throw ContentError(path.string(), "",
                               "the key \"" + duplicate + "\" is written twice in one object");
        return doc;
    } catch (const nlohmann::json::parse_error& e) {
        // e.byte is the offset of the error; turn it into a line and column for the author.
        const std::string text = buffer.str();
        size_t line = 1, col = 1;
        for (size_t i = 0; i + 1 < e.byte && i < text.size(); ++i) {
            if (text[i] == '\n') {
                ++line;
                col = 1;
            } else {
                ++col;
            }
        }
        throw ContentError(path.string(),
                           "line " + std::to_string(line) + ", column " + std::to_string(col),
                           "expected valid JSON (" + std::string(e.what()) + ")");
    }
}

JsonNode JsonNode::Root(const nlohmann::json& doc, std::string fileName) {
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
        default:
            return "the number " + json_->dump();
    }
}

void JsonNode::Fail(const std::string& expected) const {
    throw ContentError(*file_, pointer_.empty() ? "/" : pointer_,
                       "expected " + expected + ", found " + Found());
}

bool JsonNode::Has(std::string_view key) const {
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
    if (!Has(key)) return std::nullopt;
    return (*this)[key];
}

JsonNode JsonNode::At(size_t index) const {
    if (!json_->is_array()) Fail("an array");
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
    const size_t n = Size();
    out.reserve(n);
    for (size_t i = 0; i < n; ++i)
        out.push_back(At(i));
    return out;
}

std::vector<std::string> JsonNode::Keys() const {
    if (!json_->is_object()) Fail("an object");
    std::vector<std::string> keys;
    for (auto it = json_->begin(); it != json_->end(); ++it)
        keys.push_back(it.key());
    return keys;
}

int JsonNode::Int() const {
    if (json_->is_number_integer()) {
        const auto v = json_->get<long long>();
        if (v >= INT32_MIN && v <= INT32_MAX) return static_cast<int>(v);
    }
    if (json_->is_number_float()) {
        const double d = json_->get<double>();
        if (std::floor(d) == d && d >= INT32_MIN && d <= INT32_MAX) return static_cast<int>(d);
    }
    Fail("a whole number");
}

int JsonNode::Int(int min, int max) const {
    const int v = Int();
    if (v < min || v > max)
        Fail("a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    return v;
}

float JsonNode::Float() const {
    if (!json_->is_number()) Fail("a number");
    return json_->get<float>();
}

float JsonNode::Float(float min, float max) const {
    const float v = Float();
    if (!(v >= min && v <= max)) {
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

int JsonNode::OneOf(std::initializer_list<std::string_view> names) const {
    return OneOf(std::vector<std::string>(names.begin(), names.end()));
}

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
