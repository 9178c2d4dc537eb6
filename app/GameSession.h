#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "app/GameAudio.h"
#include "app/GameView.h"
#include "app/GameWorld.h"
#include "app/Reminders.h"

namespace ab {

class AppContext;
class Engine;
class GameRecorder;
class KeyValueStore;

// The windowed game while it runs: the whole game world, its sound, reminders and the view
// that draws it, and one frame of all of them. Every platform's frame driver calls Frame: the
// desktop's blocking loop between its paced sleeps, the browser once per animation frame (it
// must never block there). Destroying the session closes the window before the world goes.
// With --record, every battle's replay is written to the file as the battle ends (and the one
// under way, as unfinished, when the session ends).
class GameSession {
public:
    // The world on its menu in a window; nullptr with the reason in `error` when no window
    // can be opened. Throws AppError when the menu scene cannot be loaded.
    static std::unique_ptr<GameSession> Open(AppContext& ctx, std::string* error);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // One frame: input, the simulation for the wall time since the last frame (the engine
    // caps a long pause), drawing and the swap. False, without running a frame, once the game
    // has asked to quit.
    bool Frame();
    // Frames run so far.
    long frames() const { return frames_; }

    Engine& engine() { return world_.engine(); }
    KeyValueStore& profile() { return *profile_; }
    GameWorld& world() { return world_; }
    GameView& view() { return *view_; }

private:
    using SteadyClock = std::chrono::steady_clock;  // frame times only; game time is the engine's

    explicit GameSession(AppContext& ctx);

    std::shared_ptr<KeyValueStore> profile_;
    GameWorld world_;
    Reminders reminders_;  // before the sound and the window: it probes the session bus first
    GameAudio audio_;
    std::unique_ptr<GameView> view_;
    std::unique_ptr<GameRecorder> recorder_;  // with --record; it goes before the world
    std::optional<std::string> recordFile_;
    SteadyClock::time_point startedAt_;  // the program's start (the first frame's delay)
    SteadyClock::time_point last_;
    long frames_ = 0;
    std::string shownScene_;
};

}  // namespace ab
