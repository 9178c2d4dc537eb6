/*
 * Sends game notifications to the desktop's notification server as Notify calls and reports which
 * of them were clicked. Open connects and subscribes to two signals, and hands the connection to
 * the display only once those subscriptions are written out. Show files a ticket under the serial
 * of the message it sent; Poll later moves that ticket to the id the server's reply gives, and
 * matches clicks by that id. connection_ is set only in Open, so after a failed Open or a
 * Disconnect the display stays unavailable, with Show returning 0 and Poll an empty list.
 */
#include "platform/outside/DbusNotificationDisplay.h"

#include <dbus/dbus.h>

#include <algorithm>
#include <chrono>

#include "platform/core/Log.h"
#include "platform/outside/SessionBus.h"

namespace ab {
namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";
constexpr const char* kDefaultAction = "default";
constexpr unsigned char kUrgencyLow = 0;
constexpr unsigned char kUrgencyNormal = 1;

// One D-Bus error, freed when it goes.
struct Error {
    DBusError e;
    Error() { dbus_error_init(&e); }
    ~Error() { dbus_error_free(&e); }
    bool set() const { return dbus_error_is_set(&e); }
    // Falls back to the error's name when it carries no message, and gives an empty string when no
    // error is set.
    std::string text() const { return set() ? std::string(e.message ? e.message : e.name) : ""; }
};

// libdbus wants the address of the value, which for a string is the address of a char pointer,
// hence the local variable.
bool AppendString(DBusMessageIter* it, const std::string& s) {
    const char* c = s.c_str();
    return dbus_message_iter_append_basic(it, DBUS_TYPE_STRING, &c);
}

// Adds one {sv} entry to the hints: the key, then the value wrapped in a variant. libdbus reads
// `value` through its address as the C type that `type` implies, so T must match: unsigned char
// for a byte, dbus_bool_t for a boolean, const char* for a string. `signature` has to name that
// same type.
template <typename T>
bool AppendHint(DBusMessageIter* dict, const char* key, int type, const char* signature,
                const T& value) {
    DBusMessageIter entry, variant;
    if (!dbus_message_iter_open_container(dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry))
        return false;
    bool ok = dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key) &&
              dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, signature, &variant);
    // Containers close in reverse order of opening, and the close call stands before `&& ok` so
    // that it still runs after a failed append. The earlier failure is kept in the result.
    if (ok) {
        ok = dbus_message_iter_append_basic(&variant, type, &value);
        ok = dbus_message_iter_close_container(&entry, &variant) && ok;
    }
    return dbus_message_iter_close_container(dict, &entry) && ok;
}

// The Notify call for one notification; null when libdbus is out of memory.
DBusMessage* NotifyMessage(const LocalNotification& n, const NotificationChannel* channel) {
    DBusMessage* m = dbus_message_new_method_call(kService, kPath, kInterface, "Notify");
    if (!m) return nullptr;
    DBusMessageIter args, actions, hints;
    // The arguments go in the order Notify declares them: application name, replaced id, icon,
    // summary, body, actions, hints, time-out. The server reads them by position and type, so none
    // can be moved or left out.
    dbus_message_iter_init_append(m, &args);
    // Zero asks for a new notification instead of replacing one already on the desktop.
    const dbus_uint32_t replaces = 0;
    const dbus_int32_t expire = DbusNotificationDisplay::kExpireDefault;
    // Without a channel the urgency is normal; a channel at Low or below gives urgency 0, a higher
    // one 1.
    const bool low = channel && channel->importance <= NotificationChannel::Importance::Low;
    const unsigned char urgency = low ? kUrgencyLow : kUrgencyNormal;
    // A D-Bus boolean is read as a 32-bit dbus_bool_t, so the address of a C++ bool would not do
    // here.
    const dbus_bool_t resident = n.autoCancel ? FALSE : TRUE;
    bool ok = AppendString(&args, DbusNotificationDisplay::kApplicationName) &&
              dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces) &&
              AppendString(&args, "") && AppendString(&args, n.title) &&
              AppendString(&args, n.text);
    ok = ok && dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &actions);
    if (ok) {
        // The actions array holds pairs of identifier and label. The identifier comes back in
        // ActionInvoked, where Poll compares it with kDefaultAction.
        ok = AppendString(&actions, kDefaultAction) && AppendString(&actions, n.title);
        ok = dbus_message_iter_close_container(&args, &actions) && ok;
    }
    ok = ok && dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints);
    if (ok) {
        const char* entry = DbusNotificationDisplay::kDesktopEntry;
        ok = AppendHint(&hints, "urgency", DBUS_TYPE_BYTE, "y", urgency) &&
             AppendHint(&hints, "resident", DBUS_TYPE_BOOLEAN, "b", resident) &&
             AppendHint(&hints, "desktop-entry", DBUS_TYPE_STRING, "s", entry);
        ok = dbus_message_iter_close_container(&args, &hints) && ok;
    }
    ok = ok && dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &expire);
    // A half-built message is released here, so the caller gets either a complete call or null.
    if (!ok) {
        dbus_message_unref(m);
        return nullptr;
    }
    return m;
}

using SteadyClock = std::chrono::steady_clock;

// Writes what is queued for the bus, waiting at most until `deadline` (dbus_connection_flush
// would wait for as long as the bus does not read); a deadline already passed still writes
// what the socket takes at once. False when something is still queued.
bool FlushBy(DBusConnection* c, SteadyClock::time_point deadline) {
    // The time left is worked out again on each pass, so several short waits cannot add up past
    // the deadline. With 40 ms left a pass waits at most 40; with the deadline 5 ms gone, the
    // count of -5 becomes 0, and one pass runs without waiting before the loop ends. The call
    // reads as well as writes: messages that arrive meanwhile stay in libdbus's queue until Poll
    // pops them.
    while (dbus_connection_has_messages_to_send(c)) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
        const int ms = left.count() > 0 ? static_cast<int>(left.count()) : 0;
        if (!dbus_connection_read_write(c, ms) || ms == 0) break;
    }
    return !dbus_connection_has_messages_to_send(c);
}

}  // namespace

std::unique_ptr<DbusNotificationDisplay> DbusNotificationDisplay::Open(const std::string& address) {
    std::unique_ptr<DbusNotificationDisplay> display(new DbusNotificationDisplay());
    // The start-up verdict concerns the default bus only; an address given by the caller is tried
    // regardless.
    if (address.empty() && SessionBus::verdict() == SessionBus::Verdict::Silent) {
        Log::Info(
            "notifications: the session bus did not answer at start ({}); reminders are "
            "kept but not shown",
            SessionBus::silentBecause());
        return display;
    }
    const std::string where = address.empty() ? SessionBus::Address() : address;
    if (where.empty()) {
        Log::Info("notifications: no session bus; reminders are kept but not shown");
        return display;
    }
    std::string error;
    bool silent = false;
    // Connecting and flushing the subscriptions share this one deadline, so the second step only
    // gets the time the first left over.
    const SteadyClock::time_point deadline = SessionBus::Deadline();
    DBusConnection* c = SessionBus::Connect(where, deadline, error, silent);
    if (!c) {
        Log::Info("notifications: {} the session bus ({}); reminders are kept but not shown",
                  silent ? "no registration on" : "cannot reach", error);
        return display;
    }
    // Without an error argument these do not wait for the bus's answer.
    dbus_bus_add_match(c,
                       "type='signal',interface='org.freedesktop.Notifications',"
                       "member='ActionInvoked'",
                       nullptr);
    // The bus passes broadcast signals only to connections that asked for them. This one lets Poll
    // drop the ids of closed notifications, so shown_ does not keep growing.
    dbus_bus_add_match(c,
                       "type='signal',interface='org.freedesktop.Notifications',"
                       "member='NotificationClosed'",
                       nullptr);
    // The display does not own the connection yet, so its destructor would not release it; this
    // path has to do so itself.
    if (!FlushBy(c, deadline)) {
        Log::Info("notifications: the session bus does not read; reminders are kept but not shown");
        dbus_connection_close(c);
        dbus_connection_unref(c);
        return display;
    }
    display->connection_ = c;
    return display;
}

// libdbus requires a private connection to be closed before its last reference is dropped, so the
// order of the two calls matters.
DbusNotificationDisplay::~DbusNotificationDisplay() {
    if (connection_) {
        dbus_connection_close(connection_);
        dbus_connection_unref(connection_);
    }
}

// Needs a non-null connection_. Setting it to null keeps the destructor from releasing it twice
// and turns available() false. Both maps are emptied because serials and ids mean nothing without
// this connection; tickets still in them will not be reported as clicked.
void DbusNotificationDisplay::Disconnect(const std::string& why) {
    Log::Info("notifications: {}; reminders are kept but no longer shown", why);
    dbus_connection_close(connection_);
    dbus_connection_unref(connection_);
    connection_ = nullptr;
    awaitingReply_.clear();
    shown_.clear();
}

// Returns 0 with `error` set on failure; tickets count up from 1, so 0 does not collide with a
// real one. A ticket means only that the message was queued: if the server refuses it later, Poll
// logs that and forgets the ticket.
NotificationDisplay::Ticket DbusNotificationDisplay::Show(const LocalNotification& notification,
                                                          const NotificationChannel* channel,
                                                          std::string& error) {
    if (!connection_) {
        error = "no session bus";
        return 0;
    }
    DBusMessage* m = NotifyMessage(notification, channel);
    if (!m) {
        error = "out of memory building the notification";
        return 0;
    }
    dbus_uint32_t serial = 0;
    const bool sent = dbus_connection_send(connection_, m, &serial);
    // libdbus holds its own reference while the message is queued, so this one is dropped whether
    // or not the send worked.
    dbus_message_unref(m);
    if (!sent) {
        error = "the session bus took no message";
        return 0;
    }
    // Shown from a frame: what the socket does not take at once stays queued, Poll writes it
    // when the bus reads again, and the reply still finds its ticket.
    FlushBy(connection_, SteadyClock::now());
    // For example, the first Show sent with serial 5 stores 5 → 1. A reply with id 12 makes Poll
    // store 12 → 1 in shown_, and ActionInvoked for 12 with "default" then returns ticket 1.
    const Ticket ticket = nextTicket_++;
    awaitingReply_[serial] = ticket;
    return ticket;
}

std::vector<NotificationDisplay::Ticket> DbusNotificationDisplay::Poll() {
    std::vector<Ticket> clicked;
    if (!connection_) return clicked;
    if (!dbus_connection_read_write(connection_, 0) ||
        !dbus_connection_get_is_connected(connection_)) {
        Disconnect("the session bus went away");
        return clicked;
    }
    // Each popped message belongs to this loop and is released at its end, so a `continue` added
    // to the body would leak it.
    while (DBusMessage* m = dbus_connection_pop_message(connection_)) {
        const int type = dbus_message_get_type(m);
        if (type == DBUS_MESSAGE_TYPE_METHOD_RETURN || type == DBUS_MESSAGE_TYPE_ERROR) {
            // Replies to messages that Show did not send have no entry here and are passed over.
            const auto it = awaitingReply_.find(dbus_message_get_reply_serial(m));
            if (it != awaitingReply_.end()) {
                dbus_uint32_t id = 0;
                Error error;
                // A return without a readable id ends in the warning too; it has no error name, so
                // the text comes from the parse error.
                if (type == DBUS_MESSAGE_TYPE_METHOD_RETURN &&
                    dbus_message_get_args(m, &error.e, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID))
                    shown_[id] = it->second;
                else
                    Log::Warn("notifications: the server did not show a reminder ({})",
                              dbus_message_get_error_name(m) ? dbus_message_get_error_name(m)
                                                             : error.text());
                awaitingReply_.erase(it);
            }
        } else if (dbus_message_is_signal(m, kInterface, "ActionInvoked")) {
            dbus_uint32_t id = 0;
            const char* action = nullptr;
            Error error;
            if (dbus_message_get_args(m, &error.e, DBUS_TYPE_UINT32, &id, DBUS_TYPE_STRING, &action,
                                      DBUS_TYPE_INVALID)) {
                // The signal may concern another program's notification, whose id is not in
                // shown_. `action` points into the message, so it must be used before the unref
                // below.
                const auto it = shown_.find(id);
                if (it != shown_.end() && std::string_view(action) == kDefaultAction)
                    clicked.push_back(it->second);
            }
        } else if (dbus_message_is_signal(m, kInterface, "NotificationClosed")) {
            dbus_uint32_t id = 0;
            // Read only because it is the signal's second argument; the value has no effect.
            dbus_uint32_t reason = 0;
            Error error;
            // The click's ActionInvoked comes first, so forgetting the id here loses nothing.
            if (dbus_message_get_args(m, &error.e, DBUS_TYPE_UINT32, &id, DBUS_TYPE_UINT32, &reason,
                                      DBUS_TYPE_INVALID))
                shown_.erase(id);
        }
        dbus_message_unref(m);
    }
    return clicked;
}

}  // namespace ab
