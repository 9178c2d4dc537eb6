#include <emscripten.h>

#include "app/FrameDriver.h"
#include "app/GameSession.h"
#include "app/WebPage.h"
#include "platform/core/Log.h"

// The browser runs the game one animation frame at a time: the page calls Frame as often as it
// draws (at the display's rate), and a hidden tab gets no frames at all, so the game rests while
// it is away (the engine caps the long frame that follows). Nothing here may block or sleep.
namespace ab {
namespace {

// clang-format off
EM_JS(void, AbSayGameEnded, (), {
    if (Module.onGameEnded) Module.onGameEnded();
});
// clang-format on

// Lives as long as the page: main returns into the browser while the frames go on.
GameSession* g_session = nullptr;

void RunFrame() {
    if (g_session->Frame()) return;
    // The game asked to quit: a page cannot close itself, so it stops and says so.
    Log::Info("game: ended by the player");
    emscripten_cancel_main_loop();
    WebPage::Detach();
    delete g_session;
    g_session = nullptr;
    AbSayGameEnded();
}

}  // namespace

bool FrameDriver::DisplayAvailable() {
    return true;  // the page's canvas
}

int FrameDriver::Run(std::unique_ptr<GameSession> session) {
    g_session = session.release();
    WebPage::Attach(*g_session, g_session->profile());
    // 0 frames per second: the browser's own animation frames. `true` leaves main here for
    // good, keeping what it built.
    emscripten_set_main_loop(RunFrame, 0, true);
    return 0;  // not reached
}

}  // namespace ab
