/*
 * Turns the JSON quest list into Quest values and throws at the first rule the file breaks. Each
 * element is checked for its shape, then for unknown keys, then field by field, and joins the list
 * only after that. Two checks on the whole list come last, because neither can be decided before
 * every element has been read. The quests are returned in file order.
 */
#include "profile/QuestResource.h"

#include <set>
#include <string>

#include "platform/core/JsonNode.h"
#include "platform/core/Paths.h"

namespace ab {
namespace {
const std::set<std::string, std::less<>> kAllowedKeys{"id", "group", "progress", "completeCount",
                                                      "collected"};
constexpr int kMaxCount = 1000000;  // a sanity bound for authored counts
}  // namespace

std::filesystem::path QuestResource::DefaultPath() {
    return Paths::Content("quests.json");
}

// Takes at most one quest from each non-zero group, so a group counts once however many quests it
// holds: groups 0, 0, 1, 1, 2 give 2 + 2 = 4.
int QuestResource::MaxCompatibleWithoutLeagueQuest(const std::vector<Quest>& quests) {
    int ungrouped = 0;
    std::set<std::int32_t> groups;
    for (const Quest& q : quests) {
        if (q.id == Quest::kLeagueQuestId) continue;
        if (q.group == 0)
            ++ungrouped;
        else
            groups.insert(q.group);
    }
    return ungrouped + static_cast<int>(groups.size());
}

std::vector<Quest> QuestResource::Load(const std::filesystem::path& file) {
    const nlohmann::json doc = JsonNode::LoadFile(file);
    const JsonNode root = JsonNode::Root(doc, file.string());
    if (!root.IsArray()) root.Fail("an array of quest objects");

    std::vector<Quest> quests;
    // Serves both the duplicate check in the loop and the search for missing quests after it.
    // std::less<> lets that search look up a string_view without building a string.
    std::set<std::string, std::less<>> seen;
    for (const JsonNode& node : root.Elements()) {
        if (!node.IsObject()) node.Fail("a quest object");
        // Without this check a misspelt optional key would go unnoticed and its field would just
        // keep the default.
        for (const std::string& key : node.Keys())
            if (!kAllowedKeys.contains(key))
                throw ContentError(file.string(), node.pointer() + "/" + key,
                                   "unknown key \"" + key +
                                       "\"; a quest has id, group, progress, completeCount "
                                       "and collected");
        Quest q;
        const JsonNode id = node["id"];
        q.id = id.NonEmptyString();
        if (!Quest::IsKnownId(q.id)) id.Fail("a quest id of the game (q_1 … q_20, no q_5)");
        if (!seen.insert(q.id).second) id.Fail("a quest id not listed before");
        q.group = node["group"].Int(0, kMaxCount);
        if (auto p = node.Get("progress")) q.progress = p->Int(0, kMaxCount);
        if (auto c = node.Get("completeCount")) q.completeCount = c->Int(0, kMaxCount);
        q.collected = node.BoolOr("collected", false);
        quests.push_back(std::move(q));
    }
    // The loop has let through only known ids, each once, so passing this check makes the list
    // exactly kKnownIds.
    for (std::string_view known : Quest::kKnownIds)
        if (!seen.contains(known))
            throw ContentError(file.string(), "/",
                               "quest \"" + std::string(known) +
                                   "\" is missing; every quest of the game must be listed");
    if (const int n = MaxCompatibleWithoutLeagueQuest(quests); n < Quest::kActiveCount)
        throw ContentError(file.string(), "/",
                           "the groups let only " + std::to_string(n) +
                               " quests be on offer together without q_17; expected at least " +
                               std::to_string(Quest::kActiveCount) +
                               " (quests of group 0 plus distinct groups)");
    return quests;
}

}  // namespace ab
