#include "platform/outside/WebNotificationDisplay.h"

#include <emscripten.h>

namespace ab {
namespace {

// 1 the page may show notifications, 0 it may ask, -1 it may not (refused, or no API).
// clang-format off
EM_JS(int, AbNotificationPermission, (), {
    if (typeof Notification === "undefined" || !window.isSecureContext) return -1;
    if (Notification.permission === "granted") return 1;
    return Notification.permission === "denied" ? -1 : 0;
});
// clang-format on

// clang-format off
EM_JS(void, AbAskNotificationPermission, (), {
    if (typeof Notification === "undefined" || Notification.permission !== "default") return;
    try {
        Notification.requestPermission();
    } catch (e) {
    }
});
// clang-format on

// Shows one notification; false when the browser refused it.
// clang-format off
EM_JS(int, AbShowNotification, (int ticket, const char* title, const char* text, const char* tag), {
    try {
        var n = new Notification(
            UTF8ToString(title),
            {body : UTF8ToString(text), tag : UTF8ToString(tag), icon : "icons/icon-192.png"});
        n.onclick = function() {
            window.focus();
            n.close();
            (Module.abClickedNotifications = Module.abClickedNotifications || []).push(ticket);
        };
        return 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on

// The ticket of one clicked notification, 0 when none is waiting.
// clang-format off
EM_JS(int, AbTakeClickedNotification, (), {
    var clicked = Module.abClickedNotifications;
    return clicked && clicked.length ? clicked.shift() : 0;
});
// clang-format on

}  // namespace

bool WebNotificationDisplay::available() const {
    return AbNotificationPermission() >= 0;
}

void WebNotificationDisplay::AskPermission() {
    AbAskNotificationPermission();
}

NotificationDisplay::Ticket WebNotificationDisplay::Show(const LocalNotification& notification,
                                                         const NotificationChannel* channel,
                                                         std::string& error) {
    if (AbNotificationPermission() != 1) {
        error = "the browser does not let the page show notifications";
        return 0;
    }
    const Ticket ticket = next_++;
    const std::string tag = channel ? channel->id : std::string("reminder");
    if (!AbShowNotification(static_cast<int>(ticket), notification.title.c_str(),
                            notification.text.c_str(), tag.c_str())) {
        error = "the browser refused the notification";
        return 0;
    }
    return ticket;
}

std::vector<NotificationDisplay::Ticket> WebNotificationDisplay::Poll() {
    std::vector<Ticket> clicked;
    while (const int t = AbTakeClickedNotification())
        clicked.push_back(static_cast<Ticket>(t));
    return clicked;
}

}  // namespace ab
