/*
 * Turns quest records into JSON text and back. Writing fills an ordered object, so keys keep their
 * insertion order, and dumps it; reading parses without exceptions and takes the fields through
 * StoredJsonReader, whose ok() decides whether the record is accepted. A list is read quest by
 * quest, and one unreadable quest rejects the whole list.
 */
#include "profile/QuestJson.h"

#include "profile/StoredJsonReader.h"

namespace ab {
namespace {
using Json = nlohmann::ordered_json;

std::string Dump(const Json& j) {
    // Indent -1 keeps the text on one line. The replace handler substitutes invalid UTF-8 with
    // U+FFFD, where the default handler would throw.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}
}  // namespace

Json QuestJson::ToJson(const Quest& q) {
    Json j;
    j["id"] = q.id;
    j["group"] = q.group;
    j["progress"] = q.progress;
    j["completeCount"] = q.completeCount;
    j["collected"] = q.collected;
    return j;
}

std::string QuestJson::Write(const QuestStats& stats) {
    Json j = Json::object();
    // ReadStats walks the same field table, so a counter added to kFields is both written and
    // read.
    for (const auto& f : QuestStats::kFields)
        j[std::string(f.key)] = stats.*f.member;
    return Dump(j);
}

std::string QuestJson::Write(const QuestList& list) {
    Json quests = Json::array();
    for (const Quest& q : list.quests)
        quests.push_back(ToJson(q));
    Json j;
    j["quests"] = std::move(quests);
    return Dump(j);
}

std::optional<QuestStats> QuestJson::ReadStats(std::string_view text) {
    // With exceptions off, malformed text yields a discarded value instead of throwing.
    const Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    StoredJsonReader r(root);
    QuestStats stats;
    for (const auto& f : QuestStats::kFields)
        r.Int(f.key, stats.*f.member);
    if (!r.ok()) return std::nullopt;
    return stats;
}

std::optional<Quest> QuestJson::ReadQuest(const Json& object) {
    StoredJsonReader r(object);
    Quest q;
    r.String("id", q.id);
    r.Int("group", q.group);
    r.Int("progress", q.progress);
    r.Int("completeCount", q.completeCount);
    r.Bool("collected", q.collected);
    if (!r.ok()) return std::nullopt;
    return q;
}

std::optional<QuestList> QuestJson::ReadList(std::string_view text) {
    const Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    StoredJsonReader r(root);
    const Json* quests = r.Member("quests");
    if (!quests || !quests->is_array()) return std::nullopt;
    QuestList list;
    for (const Json& element : *quests) {
        auto q = ReadQuest(element);
        if (!q) return std::nullopt;
        list.quests.push_back(std::move(*q));
    }
    return list;
}

}  // namespace ab
