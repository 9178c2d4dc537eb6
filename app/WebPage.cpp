#include "app/WebPage.h"

#include <emscripten.h>

#include <string>

#include "ads_analytics/Analytics.h"
#include "app/GameSession.h"
#include "app/GameView.h"
#include "app/PageStatus.h"
#include "platform/device/Display.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/storage/SqliteStore.h"
#include "platform/ui/UiSystem.h"
#include "services/Localization.h"
#include "services/VibrationHandler.h"

namespace ab {
namespace {

constexpr float kMinTouchMillimetres = 9.f;
constexpr float kMillimetresPerInch = 25.4f;
constexpr float kCssPixelsPerInch = 160.f;  // on a phone

GameSession* g_session = nullptr;

// The profile's folder to IndexedDB (web/profile.pre.js), one save at a time.
// clang-format off
EM_JS(void, AbSaveProfile, (), {
    if (Module.abSync) Module.abSync();
});
// clang-format on

// The phone's own vibrator, where the browser has one (Android's do; iOS Safari has none).
// clang-format off
EM_JS(void, AbVibrate, (int milliseconds), {
    if (typeof navigator !== "undefined" && navigator.vibrate) navigator.vibrate(milliseconds);
});
// clang-format on

// What the page's storage came to (web/profile.pre.js): 0 kept, 1 refused, 2 full or failing.
// clang-format off
EM_JS(int, AbStorageProblem, (), {
    var state = Module.abStorage;
    if (!state || state === "ok" || state === "starting") return 0;
    return state === "denied" ? 1 : 2;
});

EM_JS(void, AbShowNotice, (const char* text), {
    if (Module.abShowNotice) Module.abShowNotice(UTF8ToString(text));
});
// clang-format on

}  // namespace

void WebPage::Attach(GameSession& session, KeyValueStore& profile) {
    g_session = &session;
    // A finger's target is at least 9 mm across: a phone's CSS pixel is a 160th of an inch.
    if (auto* ui = session.engine().Service<UiSystem>())
        ui->minTouchTarget = kMinTouchMillimetres / kMillimetresPerInch * kCssPixelsPerInch;
    if (auto* file = dynamic_cast<SqliteStore*>(&profile)) file->SetCommitListener(AbSaveProfile);
    VibrationHandler::SetDevice(AbVibrate);
    ShowStorageNotice();
}

void WebPage::ShowStorageNotice() {
    if (const int problem = AbStorageProblem())
        AbShowNotice(Localization::Instance()
                         .Translate(problem == 1 ? "storage_not_kept" : "storage_full")
                         .c_str());
}

void WebPage::Detach() {
    g_session = nullptr;
}

}  // namespace ab

// Called from the page's script.
extern "C" {

// PageStatus as JSON; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* ab_web_status() {
    static std::string json;
    json = ab::g_session
               ? ab::PageStatus::Json(ab::g_session->world(), ab::g_session->frames(),
                                      ab::g_session->view().renderer().stats().renderScale)
               : std::string("null");
    return json.c_str();
}

// The page's safe-area insets in CSS pixels (the game's window points).
EMSCRIPTEN_KEEPALIVE void ab_web_set_safe_area(int left, int top, int right, int bottom) {
    ab::Display::SetInsets({static_cast<float>(left), static_cast<float>(top),
                            static_cast<float>(right), static_cast<float>(bottom)});
}

// The page's storage failed while the game runs (a save found it full): the notice in the
// player's language.
EMSCRIPTEN_KEEPALIVE void ab_web_storage_problem() {
    if (ab::g_session) ab::WebPage::ShowStorageNotice();
}

// The page went out of sight (another tab or app) or is closing: what is buffered is written
// and the profile saved now, as the browser may not give the page another turn.
EMSCRIPTEN_KEEPALIVE void ab_web_page_hidden() {
    ab::Analytics::Flush();
    ab::AbSaveProfile();
}
}
