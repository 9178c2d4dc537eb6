/*
 * Builds a policy from JSON, whether it comes from a file or from text in memory. Both entry
 * points end in one reader, which refuses an unknown key before it looks at a single value, then
 * starts from the default policy and overwrites just the settings whose keys are present. An empty
 * object therefore gives the default player.
 */
#include "app/autoplay/AutoplayPolicy.h"

#include <array>
#include <string_view>

#include "platform/core/JsonNode.h"
#include "profile/ArmoryManager.h"

namespace ab {
namespace {

// Has to name each key looked up in Read: one that is read there but absent here would be refused
// as unknown.
constexpr std::array<std::string_view, 6> kKeys{"watch_videos", "buy",     "upgrade",
                                                "shopping",     "loadout", "upgrades_per_visit"};

AutoplayPolicy Read(const nlohmann::json& doc, const std::string& fileName) {
    const JsonNode root = JsonNode::Root(doc, fileName);
    if (!root.IsObject()) root.Fail("an object of policy keys");
    for (const std::string& key : root.Keys()) {
        bool known = false;
        for (std::string_view k : kKeys)
            known = known || key == k;
        if (!known) {
            std::string list;
            for (std::string_view k : kKeys)
                list += (list.empty() ? "" : ", ") + std::string(k);
            // Failing on the key itself puts its place in the error, so a misspelt key is reported
            // instead of quietly leaving a default in force.
            root[key].Fail("one of the policy keys (" + list + ")");
        }
    }
    AutoplayPolicy p;
    p.watchVideos = root.BoolOr("watch_videos", p.watchVideos);
    p.buy = root.BoolOr("buy", p.buy);
    p.upgrade = root.BoolOr("upgrade", p.upgrade);
    // OneOf gives the position of the word in the list, so the list's order decides the meaning:
    // "value" is 0. The same holds for the loadout below.
    if (const auto s = root.Get("shopping"))
        p.shopping = s->OneOf({"value", "first"}) == 0 ? AutoplayPolicy::Shopping::Value
                                                       : AutoplayPolicy::Shopping::FirstAffordable;
    if (const auto l = root.Get("loadout"))
        p.loadout = l->OneOf({"best", "newest"}) == 0 ? AutoplayPolicy::Loadout::Best
                                                      : AutoplayPolicy::Loadout::Newest;
    if (const auto u = root.Get("upgrades_per_visit"))
        p.upgradesPerVisit = u->Int(0, ArmoryManager::MaxUpgradeLevel);
    return p;
}

}  // namespace

AutoplayPolicy AutoplayPolicy::Load(const std::filesystem::path& file) {
    return Read(JsonNode::LoadFile(file), file.string());
}

AutoplayPolicy AutoplayPolicy::Parse(const std::string& text, const std::string& fileName) {
    return Read(JsonNode::Parse(text, fileName), fileName);
}

}  // namespace ab
