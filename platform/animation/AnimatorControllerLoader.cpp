/*
 * Reads a controller from JSON together with the base files it builds on, and checks the content
 * so that the controller's constructor can take it as valid. Build follows the chain of bases,
 * then makes one pass over all files per kind of content, base first: parameters, states,
 * transitions and last the initial state. The order matters, because states refer to parameters by
 * index and transitions refer to both. All passes share one LoadContext, and a problem found on
 * the way throws an error that names the file and the place in it.
 */
#include "platform/animation/AnimatorControllerLoader.h"

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <optional>

#include "platform/animation/AnimatorConditionParser.h"
#include "platform/animation/AnimatorHash.h"
#include "platform/core/JsonNode.h"

namespace ab {

namespace {

constexpr std::string_view kAnyState = "*";
constexpr std::string_view kComment = "//";

// What one load gathers: the files of the base chain (base first) and the merged content.
struct LoadContext {
    std::filesystem::path root;       // bases must lie inside it (canonical form)
    std::deque<nlohmann::json> docs;  // stable addresses: JsonNodes point into them
    std::vector<JsonNode> roots;
    // A stack of the files whose bases are being followed; it is empty again when the chain has
    // been read.
    std::vector<std::filesystem::path> paths;
    std::string chainText;  // "sword.json and its base combatant_base.json", for messages
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
};

// Refuses members outside the list, so a misspelt "exitTme" is reported and not silently ignored.
// A "//" member is accepted in each object checked here, as JSON has no comments of its own.
void CheckMembers(const JsonNode& node, std::initializer_list<std::string_view> allowed) {
    if (!node.IsObject()) node.Fail("an object");
    for (const std::string& key : node.Keys()) {
        if (key == kComment || std::find(allowed.begin(), allowed.end(), key) != allowed.end())
            continue;
        std::string list;
        for (auto a : allowed)
            list += (list.empty() ? "\"" : ", \"") + std::string(a) + "\"";
        // The error points at the offending member itself, not at the object around it.
        throw ContentError(node.file(), node.pointer() + "/" + key,
                           "unknown member \"" + key + "\" (expected one of " + list + ")");
    }
}

// True when `path` (canonical) is `folder` (canonical) or lies below it.
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    // This compares path text only, so both sides must already be canonical. Against "/content",
    // "/content/a/b.json" gives "a/b.json" and passes, "/other/x.json" gives "../other/x.json" and
    // fails, and the folder itself gives "." and fails.
    const std::filesystem::path relative = path.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

// Reads one file and, by recursion, its bases. The document is stored before a node is made from
// it, because the node refers to the stored copy.
void ReadChain(LoadContext& ctx, nlohmann::json doc, const std::filesystem::path& path, int depth) {
    ctx.docs.push_back(std::move(doc));
    const JsonNode root = JsonNode::Root(ctx.docs.back(), path.string());
    CheckMembers(root, {"base", "initial", "parameters", "states", "transitions"});
    if (auto base = root.Get("base")) {
        // A base is named relative to the file that mentions it, not to the content folder.
        const std::filesystem::path basePath = path.parent_path() / base->NonEmptyString();
        std::error_code ec;
        // Resolving ".." and links first means the folder check judges where the file really is,
        // not how its path is written.
        const std::filesystem::path resolved = std::filesystem::weakly_canonical(basePath, ec);
        if (ec || !IsInside(resolved, ctx.root))
            base->Fail("a base file inside " + ctx.root.string() +
                       " (the content folder of the controller)");
        // Compares resolved paths, so a loop is found even when the same file is spelt in two
        // ways. A path that cannot be resolved counts as different.
        const auto same = [&](const std::filesystem::path& p) {
            std::error_code pathError;
            return std::filesystem::weakly_canonical(p, pathError) == resolved && !pathError;
        };
        // The current file is tested separately because it joins ctx.paths only further down.
        if (same(path) || std::any_of(ctx.paths.begin(), ctx.paths.end(), same))
            base->Fail("a base file that does not lead back to a file of this chain");
        // The file asked for has depth 0, so a chain may hold up to kMaxBaseDepth bases beyond it.
        if (depth >= AnimatorControllerLoader::kMaxBaseDepth)
            base->Fail("at most " + std::to_string(AnimatorControllerLoader::kMaxBaseDepth) +
                       " levels of base files");
        ctx.paths.push_back(path);  // visible to the bases' own loop check
        ReadChain(ctx, JsonNode::LoadFile(basePath), basePath, depth + 1);
        ctx.paths.pop_back();
    }
    ctx.roots.push_back(root);  // after its bases: base first
}

// Merges one file's parameters into those of its bases. An entry is either a plain type name or an
// object with a type and an optional default.
void ReadParameters(LoadContext& ctx, const JsonNode& root) {
    auto node = root.Get("parameters");
    if (!node) return;
    if (!node->IsObject()) node->Fail("an object of parameter names and types");
    // The position in this list is cast to AnimatorParameterType, so the order must match that
    // enum; changing one alone would give parameters the wrong type.
    const std::initializer_list<std::string_view> kTypes = {"trigger", "bool", "int", "float"};
    for (const std::string& name : node->Keys()) {
        const JsonNode entry = (*node)[name];
        if (!AnimatorConditionParser::IsValidParameterName(name))
            entry.Fail("a parameter name without spaces or any of < > = !");
        AnimatorParameter p;
        p.name = name;
        p.id = AnimatorNameHash(name);
        std::optional<JsonNode> fallback;
        if (entry.IsObject()) {
            CheckMembers(entry, {"type", "default"});
            p.type = static_cast<AnimatorParameterType>(entry["type"].OneOf(kTypes));
            fallback = entry.Get("default");
        } else {
            p.type = static_cast<AnimatorParameterType>(entry.OneOf(kTypes));
        }
        if (fallback) {
            switch (p.type) {
                case AnimatorParameterType::Trigger:
                    // Fail throws, so control does not run on into the Bool case.
                    fallback->Fail("no default (a trigger always starts unset)");
                case AnimatorParameterType::Bool:
                    p.defaultBool = fallback->Bool();
                    break;
                case AnimatorParameterType::Int:
                    p.defaultInt = fallback->Int();
                    break;
                case AnimatorParameterType::Float:
                    p.defaultFloat = fallback->Float();
                    break;
            }
        }
        // Searched by id and not by name, because the controller tells parameters apart by id
        // alone. Two names with the same id would be one parameter to it, so they are refused
        // here.
        auto same = std::find_if(ctx.parameters.begin(), ctx.parameters.end(),
                                 [&](const AnimatorParameter& q) { return q.id == p.id; });
        if (same != ctx.parameters.end() && same->name != name)
            entry.Fail("a parameter name whose id differs from that of \"" + same->name + "\"");
        // The type must stay, since the base's conditions were written for it. The whole record is
        // replaced, so an override without a "default" does not keep the base's default. Its index
        // stays the same.
        if (same != ctx.parameters.end()) {
            if (same->type != p.type)
                entry.Fail("the type the base gives \"" + name + "\" (\"" +
                           std::string(kTypes.begin()[static_cast<int>(same->type)]) + "\")");
            *same = p;  // this file's default wins
        } else {
            ctx.parameters.push_back(p);
        }
    }
}

// Event times must lie within the clip, both ends included. They may come in any order, as the
// controller sorts them.
std::vector<AnimationEvent> ReadEvents(const JsonNode& events, float length) {
    std::vector<AnimationEvent> out;
    for (const JsonNode& e : events.Elements()) {
        CheckMembers(e, {"time", "name", "value"});
        out.push_back(
            {e["time"].Float(0.f, length), e["name"].NonEmptyString(), e.IntOr("value", 0)});
    }
    return out;
}

// Merges one file's states into those of its bases. It needs the parameters of the whole chain,
// because "speedParameter" is stored as an index into them.
void ReadStates(LoadContext& ctx, const JsonNode& root) {
    auto node = root.Get("states");
    if (!node) return;
    std::vector<std::string> seen;  // names defined by this file
    for (const JsonNode& s : node->Elements()) {
        CheckMembers(s, {"name", "length", "loop", "speed", "speedParameter", "events"});
        AnimatorState st;
        const JsonNode nameNode = s["name"];
        st.name = nameNode.NonEmptyString();
        if (st.name == kAnyState)
            nameNode.Fail("a state name other than \"*\" (it means any state)");
        // Repeating a name of a base file is an override, but within one file it would silently
        // drop the earlier state, so the names of this file are tracked separately.
        if (std::find(seen.begin(), seen.end(), st.name) != seen.end())
            nameNode.Fail("a state name not used before in this file");
        seen.push_back(st.name);
        st.id = AnimatorNameHash(st.name);
        st.lengthSeconds = s["length"].Float(AnimatorControllerLoader::kMinClipSeconds,
                                             AnimatorControllerLoader::kMaxClipSeconds);
        st.loop = s.BoolOr("loop", false);
        if (auto speed = s.Get("speed"))
            st.speed = speed->Float(0.f, AnimatorControllerLoader::kMaxClipSpeed);
        // A name that exists with another type is treated like an unknown one: the index stays
        // negative and the load fails.
        if (auto sp = s.Get("speedParameter")) {
            const std::string name = sp->String();
            for (size_t i = 0; i < ctx.parameters.size(); ++i)
                if (ctx.parameters[i].name == name &&
                    ctx.parameters[i].type == AnimatorParameterType::Float)
                    st.speedParameter = static_cast<int>(i);
            if (st.speedParameter < 0) sp->Fail("the name of a float parameter");
        }
        if (auto events = s.Get("events")) st.events = ReadEvents(*events, st.lengthSeconds);

        // An override replaces the state as a whole: if it leaves out "events", it has none,
        // whatever the base had. It keeps the base state's index and so its place in the list.
        auto same = std::find_if(ctx.states.begin(), ctx.states.end(),
                                 [&](const AnimatorState& q) { return q.id == st.id; });
        if (same != ctx.states.end() && same->name != st.name)
            nameNode.Fail("a state name whose id differs from that of \"" + same->name + "\"");
        if (same != ctx.states.end())
            *same = std::move(st);  // a file overrides its base's state of the same name
        else
            ctx.states.push_back(std::move(st));
    }
}

// Gives the index in the merged list, so it may be called only after every file's states have been
// read.
int ResolveState(const LoadContext& ctx, const JsonNode& node) {
    const std::string name = node.String();
    for (size_t i = 0; i < ctx.states.size(); ++i)
        if (ctx.states[i].name == name) return static_cast<int>(i);
    node.Fail("the name of a state of " + ctx.chainText);
}

// Lets "when", "except" and "from" be written as one value or as a list.
std::vector<JsonNode> OneOrMany(const JsonNode& node) {
    if (node.IsArray()) return node.Elements();
    return {node};
}

// Adds one file's transitions after those of its bases. Nothing is overridden here: transitions
// accumulate, and as the order is the priority, a base's transition comes before a derived file's
// one from the same source.
void ReadTransitions(LoadContext& ctx, const JsonNode& root) {
    auto node = root.Get("transitions");
    if (!node) return;
    for (const JsonNode& t : node->Elements()) {
        CheckMembers(t, {"from", "to", "when", "exitTime", "blend", "reenter", "except"});
        // Collects what all sources of this entry share; a copy is stored for each source.
        AnimatorTransition proto;
        const JsonNode toNode = t["to"];
        proto.to = ResolveState(ctx, toNode);
        // Several conditions are kept in the order they are written; without "when" the list is
        // empty.
        if (auto when = t.Get("when"))
            for (const JsonNode& c : OneOrMany(*when))
                proto.conditions.push_back(AnimatorConditionParser::Parse(c, ctx.parameters));
        if (auto exit = t.Get("exitTime")) {
            proto.hasExitTime = true;
            proto.exitTime = exit->Float(0.f, AnimatorControllerLoader::kMaxExitTime);
        }
        if (auto blend = t.Get("blend"))
            proto.blendSeconds = blend->Float(0.f, AnimatorControllerLoader::kMaxBlendSeconds);
        const JsonNode fromNode = t["from"];
        // "*" has its meaning only when it stands alone. Inside a list it is looked up as a state
        // name and fails, since no state may be called that.
        const bool any = !fromNode.IsArray() && fromNode.String() == kAnyState;
        if (auto reenter = t.Get("reenter")) {
            proto.canReenter = reenter->Bool();
            if (proto.canReenter && !any) reenter->Fail("\"reenter\" only with \"from\": \"*\"");
        }
        if (auto except = t.Get("except")) {
            if (!any) except->Fail("\"except\" only with \"from\": \"*\"");
            for (const JsonNode& e : OneOrMany(*except))
                proto.except.push_back(ResolveState(ctx, e));
        }
        if (any) {
            // An exit time does not replace the condition here: "*" needs "when" even if
            // "exitTime" is given.
            if (proto.conditions.empty())
                t.Fail(
                    "a \"when\" condition on a transition from \"*\" (without one it would "
                    "be taken at every moment)");
            ctx.transitions.push_back(proto);
            continue;
        }
        // "from": ["Idle", "Run"] becomes two transitions that differ only in their source.
        const auto froms = OneOrMany(fromNode);
        if (froms.empty()) fromNode.Fail("a state name or a non-empty list of them");
        for (const JsonNode& f : froms) {
            proto.from = ResolveState(ctx, f);
            // Without a condition or an exit time such a transition would hold at once and again
            // each time the state is entered.
            if (proto.from == proto.to && proto.conditions.empty() && !proto.hasExitTime)
                f.Fail("a condition or an exit time on a transition from a state to itself");
            ctx.transitions.push_back(proto);
        }
    }
}

// Runs a whole load for both public entry points. The context owns the parsed documents, so the
// nodes that point into them stay usable until it returns.
std::shared_ptr<const AnimatorController> Build(nlohmann::json doc,
                                                const std::filesystem::path& path,
                                                const std::filesystem::path& root) {
    LoadContext ctx;
    std::error_code ec;
    // Without a given root, bases must lie in the file's own folder or below. A bare "sword.json"
    // has an empty parent path, for which "." stands in.
    const std::filesystem::path folder = root.empty() ? path.parent_path() : root;
    ctx.root = std::filesystem::weakly_canonical(folder.empty() ? "." : folder, ec);
    if (ec) throw ContentError(path.string(), "", "cannot find its folder (" + ec.message() + ")");
    ReadChain(ctx, std::move(doc), path, 0);
    // The last root is the file asked for. For three files the text becomes "sword.json with its
    // base mid.json, whose base is common.json"; a single file skips the loop.
    ctx.chainText = ctx.roots.back().file();
    for (size_t i = ctx.roots.size() - 1; i-- > 0;)
        ctx.chainText += (i + 2 == ctx.roots.size() ? " with its base " : ", whose base is ") +
                         ctx.roots[i].file();
    // Every file's parameters, then every file's states, then transitions: names resolve
    // across the whole chain.
    for (const auto& r : ctx.roots)
        ReadParameters(ctx, r);
    // Starts only when the parameters of the whole chain are known, so a base's state may use a
    // parameter that only a derived file declares.
    for (const auto& r : ctx.roots)
        ReadStates(ctx, r);
    // Checked before the transitions, which could not name a valid target without any state.
    if (ctx.states.empty())
        throw ContentError(ctx.roots.back().file(), "/",
                           "expected at least one state in \"states\"");
    for (const auto& r : ctx.roots)
        ReadTransitions(ctx, r);
    // The last file that has the member wins, so a derived file overrides its base. The name is
    // looked up among the merged states, so a base may start in a state that only a derived file
    // defines.
    int initial = -1;
    for (const auto& r : ctx.roots)
        if (auto n = r.Get("initial")) initial = ResolveState(ctx, *n);
    if (initial < 0)
        throw ContentError(ctx.roots.back().file(), "/",
                           "expected a member \"initial\" (here or in a base file)");
    // The indices collected so far stay valid because the lists are moved over in the same order.
    return std::make_shared<const AnimatorController>(
        ctx.roots.back().file(), std::move(ctx.parameters), std::move(ctx.states),
        std::move(ctx.transitions), initial);
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorControllerLoader::Load(
    const std::filesystem::path& path, const std::filesystem::path& root) {
    return Build(JsonNode::LoadFile(path), path, root);
}

// Only the first document comes from the text. Its bases are still read from disk, relative to the
// folder of fileName, which also appears in messages.
std::shared_ptr<const AnimatorController> AnimatorControllerLoader::Parse(
    std::string_view jsonText, const std::filesystem::path& fileName,
    const std::filesystem::path& root) {
    return Build(JsonNode::Parse(jsonText, fileName.string()), fileName, root);
}

}  // namespace ab
