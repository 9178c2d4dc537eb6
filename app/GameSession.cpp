/*
 * Owns a running windowed game: profile, world, reminders, sound, window and an optional replay
 * recorder. Open builds them, returning null and passing on the error text when there is no
 * window, and throwing when the menu scene does not load. The caller then repeats Frame until it
 * returns false, and the destructor writes out the replay before taking the window down.
 */
#include "app/GameSession.h"

#include "app/AppContext.h"
#include "app/BattleContent.h"
#include "app/replay/GameRecorder.h"
#include "app/replay/InputFrameCodec.h"
#include "app/replay/ReplayFile.h"
#include "platform/core/Log.h"
#include "platform/input/ControllerRumble.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "profile/Preferences.h"
#include "services/VibrationHandler.h"

namespace ab {

namespace {

// Frames are stepped in whole ticks (a tenth of a millisecond, the rest carried to the next
// frame), which a replay keeps in a byte or two.
using Tick = std::chrono::duration<long long, std::ratio<1, 10000>>;
// Ties the tick type above to the replay codec's unit; changing one without the other would make
// recorded frame times differ from those played.
static_assert(InputFrameCodec::kTick == 1e-4);

// Writes nothing until a battle has been recorded. A ReplayError is logged and not passed on,
// because this also runs from the destructor, where an escaping exception would end the program.
void WriteReplay(const GameRecorder& recorder, const std::string& file) {
    if (recorder.battles().empty()) return;
    try {
        recorder.File(false).Write(file);
    } catch (const ReplayError& e) {
        Log::Error("game: {}", e.what());
    }
}

// The profile is bound first: the world reads it while it is built.
std::shared_ptr<const ArenaContent> BindProfileAndLoad(AppContext& ctx) {
    Preferences::Bind(ctx.SharedStore());
    return BattleContent::Load();
}

}  // namespace

GameSession::GameSession(AppContext& ctx)
    : profile_(ctx.SharedStore()),
      world_(BindProfileAndLoad(ctx), {.adMode = ctx.AdMode(true),
                                       .dataFolder = ctx.ProfilePath().parent_path(),
                                       .rng = nullptr}),
      reminders_(world_.engine(), ctx.SharedStore(), ctx.options.fromReminder),
      audio_(world_.engine(), true),
      recordFile_(ctx.options.record),
      startedAt_(ctx.startedAt) {
    // The desktop's vibrator: the game controllers' rumble.
    VibrationHandler::SetDevice([](int milliseconds) { ControllerRumble::Vibrate(milliseconds); });
}

std::unique_ptr<GameSession> GameSession::Open(AppContext& ctx, std::string* error) {
    std::unique_ptr<GameSession> s(new GameSession(ctx));
    s->view_ = GameView::Open(s->world_.engine(), WindowSettings{}, error);
    if (!s->view_) return nullptr;
    s->view_->window().SetTitle("Arena Brawl");
    s->view_->renderer().ScaleForGame();
    if (s->recordFile_) {
        GameSession* self = s.get();
        self->recorder_ = std::make_unique<GameRecorder>(self->world_, "window", true);
        self->recorder_->seed = ctx.options.seed;
        self->recorder_->onBattle = [self](const ReplayBattle&) {
            // Rewritten at each battle the recorder reports, so earlier battles are on disk even
            // if the game ends abruptly.
            WriteReplay(*self->recorder_, *self->recordFile_);
        };
    }
    if (!s->world_.Start()) throw AppError("cannot load the menu scene");
    // Taken after the scene has loaded, so the loading time does not become part of the first
    // frame's step.
    s->last_ = SteadyClock::now();
    return s;
}

GameSession::~GameSession() {
    if (recorder_) {
        recorder_->Finish();
        WriteReplay(*recorder_, *recordFile_);
        recorder_.reset();
    }
    view_.reset();  // the window's systems leave the engine before the world goes
    VibrationHandler::SetDevice(nullptr);
}

bool GameSession::Frame() {
    Engine& engine = world_.engine();
    // A quit asked for during a step is seen on the next call, so that step's frame is still
    // presented.
    if (engine.quitRequested()) return false;
    const auto ticks = std::chrono::duration_cast<Tick>(SteadyClock::now() - last_);
    engine.Step(static_cast<double>(ticks.count()) * InputFrameCodec::kTick);
    // Advancing by whole ticks, not to the current time, carries the rest over: 16.67 ms gives 166
    // ticks, a step of 0.0166 s, and the remaining 0.07 ms counts towards the next frame.
    last_ += ticks;
    view_->Present();
    if (frames_++ == 0)
        Log::Info(
            "game: first menu frame {} ms after start",
            std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - startedAt_)
                .count());
    if (world_.activeScene() != shownScene_) {
        shownScene_ = world_.activeScene();
        Log::Info("game: {}", shownScene_);
    }
    return true;
}

}  // namespace ab
