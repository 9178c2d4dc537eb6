// arena-brawl profile show [KEY] | profile reset --yes: what the profile stores, raw, and a way
// to start over.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/AppContext.h"
#include "app/CommandRegistry.h"
#include "platform/storage/KeyValueStore.h"
#include "profile/PreferenceKeys.h"

namespace ab {
namespace {

using Json = nlohmann::ordered_json;

// Shared by both subcommands: show fills key and json, reset fills yes. An empty key means the
// whole profile.
struct ProfileOptions {
    std::optional<std::string> key;
    bool json = false;
    bool yes = false;
};

// Finds the type by trying each reader in turn, as int first and then as string. Show calls it for
// keys the store lists, so failing both means the value is there but cannot be read.
Json Entry(const KeyValueStore& store, const std::string& key) {
    Json j;
    j["key"] = key;
    if (auto i = store.FindInt(key)) {
        j["type"] = "int";
        j["value"] = *i;
    } else if (auto text = store.FindString(key)) {
        j["type"] = "string";
        j["value"] = std::move(*text);
    } else {
        j["type"] = "unreadable";  // a value the game cannot read; it reads as missing
        j["value"] = nullptr;
    }
    return j;
}

// Works from the object Entry made, so the text and JSON forms rest on the same reading. An int
// 120 under the key "a" prints as "a (int): 120".
std::string Line(const Json& entry) {
    const std::string head =
        entry["key"].get<std::string>() + " (" + entry["type"].get<std::string>() + ")";
    if (entry["value"].is_null()) return head + ": read as missing";
    // A string is taken out with get because dump would print it with quotes and escapes.
    return head + ": " +
           (entry["type"] == "int" ? entry["value"].dump() : entry["value"].get<std::string>());
}

// Stored text may hold bytes that are not valid UTF-8; the replace handler puts a replacement
// character there, where the default one would throw.
std::string Dump(const Json& j) {
    return j.dump(2, ' ', false, Json::error_handler_t::replace);
}

void Show(AppContext& ctx, const ProfileOptions& o) {
    const KeyValueStore& store = ctx.ReadableStore();  // only read: a read-only profile shows too
    if (o.key) {
        const std::vector<std::string> stored = store.Keys();  // unreadable values included
        // Looking in the key list rather than trying to read the value keeps an unreadable key
        // apart from one that is not stored.
        if (std::find(stored.begin(), stored.end(), *o.key) == stored.end()) {
            // A key the game knows but has not stored is a normal answer; one that is neither
            // stored nor known ends in an error, which catches a mistyped name.
            if (!PreferenceKeys::IsKnown(*o.key))
                throw AppError("unknown profile key \"" + *o.key +
                               "\" (not stored, and not a key "
                               "the game uses)");
            // The type is null here, while an unreadable value has the type "unreadable", so a
            // script can tell the two apart.
            if (o.json)
                std::cout << Dump(Json{{"key", *o.key}, {"type", nullptr}, {"value", nullptr}})
                          << "\n";
            else
                std::cout << *o.key << ": not stored (the game reads its default)\n";
            return;
        }
        const Json e = Entry(store, *o.key);
        std::cout << (o.json ? Dump(e) : Line(e)) << "\n";
        return;
    }
    // Made an array explicitly so that an empty profile prints [] and not null.
    Json all = Json::array();
    for (const std::string& key : store.Keys())
        all.push_back(Entry(store, key));
    if (o.json) {
        std::cout << Dump(Json{{"profile", ctx.ProfilePath().string()}, {"keys", all}}) << "\n";
        return;
    }
    std::cout << "Profile: " << ctx.ProfilePath().string() << " (" << all.size() << " keys)\n";
    for (const Json& e : all)
        std::cout << Line(e) << "\n";
}

// Deletes every key through the store rather than deleting files: opening the store first
// proves the file is our profile, so a --profile pointing at someone else's file is refused
// instead of destroyed, and the empty profile stays a valid database.
void Reset(AppContext& ctx, const ProfileOptions& o) {
    const std::filesystem::path file = ctx.ProfilePath();
    // Asked before the file is looked at or the store opened, so a run without --yes changes
    // nothing.
    if (!o.yes)
        throw AppError("profile reset deletes every key of " + file.string() +
                       "; run it again with --yes to confirm");
    // Must come before ctx.Store(), so that resetting a missing profile stops without opening a
    // store.
    if (!std::filesystem::exists(file)) {
        std::cout << "No profile at " << file.string() << "; nothing to reset.\n";
        return;
    }
    KeyValueStore& store = ctx.Store();
    // Counted before the deletion, since afterwards there would be nothing left to count.
    const size_t keys = store.Keys().size();
    std::cout << "Deleting all " << keys << " keys of the profile " << file.string() << "\n";
    if (!store.DeleteAll()) throw AppError("could not reset the profile " + file.string());
    std::cout << "The profile is empty: the next start is a first launch.\n";
}

const CommandRegistrar kProfile{
    {"profile", "Show what the profile stores, or reset it", [](CLI::App& cmd, AppContext& ctx) {
         // The options are bound to fields of this object and the callbacks run after this
         // function has returned, so each callback holds a shared copy of the pointer to keep it
         // alive.
         auto o = std::make_shared<ProfileOptions>();
         // Exactly one of show and reset must be given; a bare "profile" is a usage error.
         cmd.require_subcommand(1);
         CLI::App* show = cmd.add_subcommand("show", "Print every stored key, or one, as stored");
         show->add_option("KEY", o->key, "Only this key");
         show->add_flag("--json", o->json, "Print JSON");
         show->callback([&ctx, o] { Show(ctx, *o); });
         CLI::App* reset = cmd.add_subcommand("reset", "Delete every key of the profile");
         reset->add_flag("--yes", o->yes, "Confirm the reset");
         reset->callback([&ctx, o] { Reset(ctx, *o); });
     }}};

}  // namespace
}  // namespace ab
