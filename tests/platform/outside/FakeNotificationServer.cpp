/*
 * Plays a desktop notification server over libdbus: it claims the service name on a bus, decodes
 * and answers Notify calls, and emits the signals of a click. A failed constructor leaves the
 * connection null. Nothing runs in the background: messages are read and answered only inside
 * Pump, so a client that blocks on a reply needs Pump to run meanwhile on another thread. The
 * recorded calls also supply the notification ids.
 */
#include "FakeNotificationServer.h"

#include <dbus/dbus.h>

#include <chrono>

namespace ab::test {
namespace {

constexpr const char* kName = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
// The reason code that the freedesktop specification gives to a notification dismissed by the
// user.
constexpr std::uint32_t kClosedByUser = 2;

// Steps past the argument after reading it, so repeated calls walk a message in order. The text
// belongs to the message, and the returned copy stays valid after the message is released.
std::string ReadString(DBusMessageIter* it) {
    const char* s = nullptr;
    dbus_message_iter_get_basic(it, &s);
    dbus_message_iter_next(it);
    return s ? s : "";
}

std::string VariantText(DBusMessageIter* variant) {
    switch (dbus_message_iter_get_arg_type(variant)) {
        case DBUS_TYPE_STRING: {
            const char* s = nullptr;
            dbus_message_iter_get_basic(variant, &s);
            return s;
        }
        case DBUS_TYPE_BYTE: {
            unsigned char b = 0;
            dbus_message_iter_get_basic(variant, &b);
            return std::to_string(b);
        }
        case DBUS_TYPE_BOOLEAN: {
            // dbus_bool_t is 32 bits wide, so reading into a C++ bool would write past it. True is
            // rendered as "1".
            dbus_bool_t b = 0;
            dbus_message_iter_get_basic(variant, &b);
            return std::to_string(b);
        }
        default:
            return "?";
    }
}

// The reads follow the argument order of Notify and expect a message with that signature. Arrays
// are walked with an iterator of their own, after which the outer one steps over the whole array.
FakeNotificationServer::Call ReadNotify(DBusMessage* m) {
    FakeNotificationServer::Call call;
    DBusMessageIter it;
    dbus_message_iter_init(m, &it);
    call.appName = ReadString(&it);
    dbus_message_iter_next(&it);  // replaces_id
    call.appIcon = ReadString(&it);
    call.summary = ReadString(&it);
    call.body = ReadString(&it);
    DBusMessageIter actions;
    dbus_message_iter_recurse(&it, &actions);
    while (dbus_message_iter_get_arg_type(&actions) == DBUS_TYPE_STRING)
        call.actions.push_back(ReadString(&actions));
    dbus_message_iter_next(&it);
    DBusMessageIter hints;
    dbus_message_iter_recurse(&it, &hints);
    while (dbus_message_iter_get_arg_type(&hints) == DBUS_TYPE_DICT_ENTRY) {
        DBusMessageIter entry, variant;
        dbus_message_iter_recurse(&hints, &entry);
        // ReadString also moves entry from the key to the variant, which needs one more recurse to
        // reach its value.
        const std::string key = ReadString(&entry);
        dbus_message_iter_recurse(&entry, &variant);
        call.hints[key] = VariantText(&variant);
        dbus_message_iter_next(&hints);
    }
    dbus_message_iter_next(&it);
    dbus_message_iter_get_basic(&it, &call.expire);
    return call;
}

}  // namespace

FakeNotificationServer::FakeNotificationServer(const std::string& address) {
    DBusError error;
    dbus_error_init(&error);
    // A private connection is not shared with other libdbus users in the process, so this object
    // may close it, and has to do so before the last unref.
    DBusConnection* c = dbus_connection_open_private(address.c_str(), &error);
    if (c && dbus_bus_register(c, &error) &&
        dbus_bus_request_name(c, kName, DBUS_NAME_FLAG_DO_NOT_QUEUE, &error) ==
            DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) {
        // libdbus can end the process when a connection drops; this keeps the test running if the
        // bus stops first.
        dbus_connection_set_exit_on_disconnect(c, FALSE);
        connection_ = c;
    } else if (c) {
        dbus_connection_close(c);
        dbus_connection_unref(c);
    }
    dbus_error_free(&error);
}

FakeNotificationServer::~FakeNotificationServer() {
    if (!connection_) return;
    dbus_connection_close(connection_);
    dbus_connection_unref(connection_);
}

void FakeNotificationServer::Pump(int milliseconds) {
    if (!connection_) return;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < until) {
        // Waits 5 ms at most, so the deadline is checked again even when nothing arrives. One read
        // can bring several messages, hence the inner loop.
        dbus_connection_read_write(connection_, 5);
        while (DBusMessage* m = dbus_connection_pop_message(connection_)) {
            if (dbus_message_is_method_call(m, kName, "Notify")) {
                calls_.push_back(ReadNotify(m));
                DBusMessage* reply = dbus_message_new_method_return(m);
                // The call has already been pushed, so the first id is 1, and id n belongs to
                // calls()[n - 1].
                const dbus_uint32_t id = static_cast<dbus_uint32_t>(calls_.size());
                dbus_message_append_args(reply, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
                dbus_connection_send(connection_, reply, nullptr);
                dbus_message_unref(reply);
            }
            dbus_message_unref(m);
        }
        dbus_connection_flush(connection_);
    }
}

// Needs an open connection. The action goes out before the close because a client may forget the
// id once its notification is closed.
void FakeNotificationServer::Click(std::uint32_t id) {
    const char* action = "default";
    DBusMessage* invoked = dbus_message_new_signal(kPath, kName, "ActionInvoked");
    dbus_message_append_args(invoked, DBUS_TYPE_UINT32, &id, DBUS_TYPE_STRING, &action,
                             DBUS_TYPE_INVALID);
    dbus_connection_send(connection_, invoked, nullptr);
    dbus_message_unref(invoked);
    DBusMessage* closed = dbus_message_new_signal(kPath, kName, "NotificationClosed");
    dbus_message_append_args(closed, DBUS_TYPE_UINT32, &id, DBUS_TYPE_UINT32, &kClosedByUser,
                             DBUS_TYPE_INVALID);
    dbus_connection_send(connection_, closed, nullptr);
    dbus_message_unref(closed);
    dbus_connection_flush(connection_);
}

}  // namespace ab::test
