// arena-brawl reminders: the daily-reward reminders the profile has scheduled on this desktop,
// with the channels they go out on. It only reads the profile.
//
//   arena-brawl reminders [--json]
#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>

#include <nlohmann/json.hpp>

#include "app/AppContext.h"
#include "app/CommandRegistry.h"
#include "platform/core/TextFormat.h"
#include "platform/outside/StoredReminders.h"

namespace ab {
namespace {

// Prints the stored reminders as JSON or as a table. An empty result from Read means the stored
// record is unreadable and is an error; a readable record with nothing scheduled is a normal
// outcome.
void Run(AppContext& ctx, bool json) {
    const auto record = StoredReminders::Read(ctx.Store());
    if (!record)
        throw AppError("the reminders stored in " + ctx.ProfilePath().string() + " (key \"" +
                       std::string(StoredReminders::kKey) +
                       "\") are not readable; the game starts over with none");
    if (json) {
        // Parsed back from the record's own JSON text so that the profile path can be added; the
        // ordered type keeps the other fields in their order.
        nlohmann::ordered_json j = nlohmann::ordered_json::parse(StoredReminders::ToJson(*record));
        j["profile"] = ctx.ProfilePath().string();
        std::cout << j.dump(2) << "\n";
        return;
    }
    std::cout << "Profile: " << ctx.ProfilePath().string() << "\n";
    if (record->scheduled.empty()) {
        std::cout << "No reminders are scheduled.\n";
        return;
    }
    // The format below pads two columns to 21 characters plus a space each, 44 in all. The empty
    // argument padded to 44 therefore puts the text right under the title.
    std::cout << "fire time (local)     channel               title / text\n";
    for (const LocalNotification& n : record->scheduled)
        std::cout << TextFormat::F("{0,-21} {1,-21} {2}\n{3,-44}{4}\n", n.fireTime.ToIsoString(),
                                   n.channelId, n.title, "", n.text);
}

const CommandRegistrar kReminders{{"reminders",
                                   "List the daily-reward reminders scheduled on this desktop",
                                   [](CLI::App& cmd, AppContext& ctx) {
                                       // On the heap because the parser sets it after this
                                       // function has returned; the callback keeps it alive.
                                       auto json = std::make_shared<bool>(false);
                                       cmd.add_flag("--json", *json, "Print JSON");
                                       cmd.callback([&ctx, json] { Run(ctx, *json); });
                                   }}};

}  // namespace
}  // namespace ab
