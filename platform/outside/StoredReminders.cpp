/*
 * Turns a record of channels and scheduled reminders into one JSON text and back, and carries that
 * text to and from a key-value store. Writing builds one object per channel and per reminder;
 * reading refuses the whole text when a required value is missing or a value has the wrong kind,
 * so a caller gets a complete record or none. The writing and reading helpers must agree on the
 * key names, because an optional key spelled differently would quietly read back as its default.
 */
#include "platform/outside/StoredReminders.h"

#include <nlohmann/json.hpp>

#include "platform/storage/KeyValueStore.h"

namespace ab {
namespace {

using Json = nlohmann::ordered_json;

// The importance is stored as the enum's number, so renumbering the enum changes what records
// already stored mean.
Json ChannelJson(const NotificationChannel& c) {
    return Json{{"id", c.id},
                {"name", c.name},
                {"description", c.description},
                {"importance", static_cast<int>(c.importance)},
                {"overridesDoNotDisturb", c.overridesDoNotDisturb},
                {"showsBadge", c.showsBadge},
                {"flashesLight", c.flashesLight},
                {"vibrates", c.vibrates},
                {"lockScreenDetail", c.lockScreenDetail}};
}

Json NotificationJson(const LocalNotification& n) {
    return Json{{"channelId", n.channelId},
                {"title", n.title},
                {"text", n.text},
                {"smallIcon", n.smallIcon},
                {"largeIcon", n.largeIcon},
                {"autoCancel", n.autoCancel},
                {"fireTime", n.fireTime.ToIsoString()}};
}

// Throws nlohmann's type errors on a value of the wrong kind; FromJson turns them into none.
NotificationChannel ReadChannel(const Json& j) {
    NotificationChannel c;
    // The id is the one required key of a channel: at() throws when it is missing, while value()
    // below falls back to a default.
    c.id = j.at("id").get<std::string>();
    c.name = j.value("name", std::string());
    c.description = j.value("description", std::string());
    c.importance = static_cast<NotificationChannel::Importance>(
        j.value("importance", static_cast<int>(NotificationChannel::Importance::Default)));
    c.overridesDoNotDisturb = j.value("overridesDoNotDisturb", false);
    c.showsBadge = j.value("showsBadge", false);
    c.flashesLight = j.value("flashesLight", false);
    c.vibrates = j.value("vibrates", false);
    c.lockScreenDetail = j.value("lockScreenDetail", 0);
    return c;
}

std::optional<LocalNotification> ReadNotification(const Json& j) {
    LocalNotification n;
    n.channelId = j.value("channelId", std::string());
    n.title = j.value("title", std::string());
    n.text = j.value("text", std::string());
    n.smallIcon = j.value("smallIcon", std::string());
    n.largeIcon = j.value("largeIcon", std::string());
    // A missing autoCancel reads as true, unlike the channel flags, which read as false.
    n.autoCancel = j.value("autoCancel", true);
    const auto fire = DateTime::ParseLenient(j.at("fireTime").get<std::string>());
    if (!fire) return std::nullopt;
    n.fireTime = *fire;
    return n;
}

}  // namespace

std::string StoredReminders::ToJson(const StoredReminders& record) {
    Json channels = Json::array();
    for (const auto& c : record.channels)
        channels.push_back(ChannelJson(c));
    Json scheduled = Json::array();
    for (const auto& n : record.scheduled)
        scheduled.push_back(NotificationJson(n));
    // Compact output with non-ASCII text left as it is. The replace handler swaps invalid UTF-8
    // for the replacement character, where the default handler would throw.
    return Json{{"channels", std::move(channels)}, {"scheduled", std::move(scheduled)}}.dump(
        -1, ' ', false, Json::error_handler_t::replace);
}

std::optional<StoredReminders> StoredReminders::FromJson(std::string_view text) {
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // ends at the next check.
    const Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!root.is_object()) return std::nullopt;
    StoredReminders record;
    try {
        for (const Json& c : root.value("channels", Json::array()))
            record.channels.push_back(ReadChannel(c));
        for (const Json& n : root.value("scheduled", Json::array())) {
            auto notification = ReadNotification(n);
            // One unreadable time refuses the whole record rather than dropping that reminder
            // unnoticed.
            if (!notification) return std::nullopt;
            record.scheduled.push_back(std::move(*notification));
        }
    } catch (const Json::exception&) {
        return std::nullopt;
    }
    return record;
}

std::optional<StoredReminders> StoredReminders::Read(const KeyValueStore& store) {
    // A key that was never set is an empty record; a key that is there but yields no string is
    // none, so the caller can tell the two apart.
    if (!store.HasKey(kKey)) return StoredReminders{};
    const auto text = store.FindString(kKey);
    if (!text) return std::nullopt;
    return FromJson(*text);
}

bool StoredReminders::Write(KeyValueStore& store) const {
    return store.SetString(kKey, ToJson(*this));
}

}  // namespace ab
