#pragma once

#include <memory>
#include <string>

#include "app/Autopilot.h"
#include "app/GameAudio.h"
#include "app/GameView.h"
#include "app/HeadlessArena.h"

namespace ab {

// The windowed game as `arena-brawl` builds it (content dressed with the HUD, audio, window,
// fonts, the dressed arena scene) on a fresh in-memory profile, seeded, at 1280 x 720 without
// vsync, with the user on autopilot. The user is revived two seconds after a death, as an
// accepted revive offer does, and every bot back in the pool is placed again at once, so all 16
// combatants are on the field for as long as it runs.
class WindowFixture {
public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    // Builds everything up to and including the first presented arena frame. `error` says why
    // when there is no window (ok() is then false).
    explicit WindowFixture(const std::string& scene, std::uint64_t seed = 1);
    ~WindowFixture();

    bool ok() const { return view_ != nullptr; }
    const std::string& error() const { return error_; }
    // One frame: the autopilot's input, the engine step (simulation, scene, UI), the swap.
    void Frame();
    // The same in two timed halves: Step (simulation and drawing) and Present (the swap, which
    // waits for the rasteriser).
    void Step();
    void Present();

    HeadlessArena& world() { return *world_; }
    GameView& view() { return *view_; }
    int SceneDrawCalls() const;
    int UiDrawCalls() const;
    int FontSetsLoaded() const;

private:
    void TopUp();

    std::unique_ptr<HeadlessArena> world_;
    std::unique_ptr<GameAudio> audio_;
    std::unique_ptr<GameView> view_;
    std::unique_ptr<Autopilot> pilot_;
    std::string error_;
    double diedAt_ = -1;
};

}  // namespace ab
