/*
 * Plays a recorded battle again in a fresh world and turns a battle summary into text. Play checks
 * the recorded start, builds the world with optional sound and window, begins the battle, then
 * repeats one cycle: the player decodes a frame, that frame's cards are pressed, and the engine
 * steps by its length while the player, as input filter, supplies the input. The observer follows
 * the same steps through Watcher and yields the summary at the end. Start data must be prepared
 * before the world is built, and the preferences are reset only after it is gone.
 */
#include "app/replay/GameReplay.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/AppContext.h"
#include "app/BattleContent.h"
#include "app/GameAudio.h"
#include "app/GameView.h"
#include "app/GameWorld.h"
#include "app/replay/BattleObserver.h"
#include "app/replay/BattleStart.h"
#include "app/replay/InputRecorder.h"
#include "app/replay/ReplayFile.h"
#include "platform/core/TextFormat.h"
#include "platform/input/InputSystem.h"
#include "platform/outside/DesktopAdMode.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EngineSystem.h"
#include "profile/Preferences.h"

namespace ab {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Watches the replayed battle at the same point of each frame as the recorder watched it.
class Watcher final : public EngineSystem {
public:
    // Hands the engine a pointer to itself and takes it back in the destructor, so a Watcher must
    // be destroyed before its world.
    Watcher(GameWorld& world, BattleObserver& observer) : world_(world), observer_(observer) {
        world_.engine().AddSystem(this);
    }
    ~Watcher() override { world_.engine().RemoveSystem(this); }
    void PollInput() override { observer_.Observe(world_); }
    // Only a scene that carries the battle on is reported as a further arena; the first one
    // reaches the observer through the callback given to BattleStart::Begin.
    void SceneActivated() override {
        if (BattleObserver::ContinuesBattle(world_.activeScene()))
            observer_.Arena(world_.activeScene());
    }

private:
    GameWorld& world_;
    BattleObserver& observer_;
};

}  // namespace

GameReplay::Result GameReplay::Play(const ReplayBattle& battle, const Options& options) {
    const nlohmann::ordered_json& start = battle.start;
    std::optional<DesktopAdMode> adMode;
    // JSON errors from a missing or mistyped field become ReplayError, so a caller sees one kind
    // of error for a damaged start.
    try {
        BattleStart::Prepare(start);
        adMode = ParseDesktopAdMode(BattleStart::AdMode(start));
    } catch (const nlohmann::json::exception& e) {
        throw ReplayError(std::string("the replay's start is damaged: ") + e.what());
    }
    if (!adMode) throw ReplayError("the replay names no ad mode the game knows");
    const bool audio = start.value("audio", false);

    Result result;
    {
        // The world lives in this block so that it is destroyed before Preferences::Reset below.
        // Locals go in reverse order: player, observer, view and sound all end before the world
        // they refer to.
        GameWorld world(BattleContent::Load(),
                        {.adMode = *adMode, .dataFolder = {}, .rng = nullptr});
        std::unique_ptr<GameAudio> sound;
        if (audio || options.window)
            sound = std::make_unique<GameAudio>(world.engine(), options.window);
        std::unique_ptr<GameView> view;
        if (options.window) {
            std::string error;
            view = GameView::Open(world.engine(), WindowSettings{}, &error);
            if (!view) throw AppError("cannot open a window to play the replay in: " + error);
            view->window().SetTitle("Arena Brawl (replay)");
        }
        Engine& engine = world.engine();
        if (!world.Start(std::string(GameWorld::kServicesScene)))
            throw AppError("the scene services would not load");
        engine.StartNewComponents();
        BattleObserver observer;
        InputPlayer player(battle.frames, battle.frameCount);
        if (InputSystem* input = InputSystem::Of(engine)) input->SetFilter(&player);
        try {
            BattleStart::Begin(world, start, [&] { observer.Begin(world.activeScene()); });
        } catch (const nlohmann::json::exception& e) {
            throw ReplayError(std::string("the replay's start is damaged: ") + e.what());
        }
        {
            // Made after Begin has returned, so scene switches during Begin are not reported to
            // SceneActivated. The inner block removes it from the engine before the summary is
            // taken.
            Watcher watcher(world, observer);
            const SteadyClock::time_point began = SteadyClock::now();
            double played = 0;
            while (const std::optional<double> seconds = player.Next()) {
                // The cards belong just before the step of the frame they were decoded with;
                // pressing them after it would apply each choice a frame late.
                for (int card : player.cards())
                    world.arena().PressLevelUpCard(card);
                engine.Step(*seconds);
                // Headless play skips presenting, the quit check and the pacing below.
                if (!view) continue;
                view->Present();
                if (engine.quitRequested()) {
                    result.complete = false;
                    break;
                }
                played += *seconds;
                // Sleeps to a deadline counted from the start rather than for each frame's length,
                // so one slow frame does not delay all later ones. At speed 2, after 1.0 s of
                // recorded frames the deadline is 0.5 s after `began`. The speed must be above 0.
                std::this_thread::sleep_until(
                    began + std::chrono::duration_cast<SteadyClock::duration>(
                                std::chrono::duration<double>(played / options.speed)));
            }
        }
        if (InputSystem* input = InputSystem::Of(engine)) input->SetFilter(nullptr);
        // Closes the summary the way the recording was closed: an "unfinished" result passes
        // false, so the two summaries can be compared.
        const bool finished = battle.summary.value("result", std::string()) != "unfinished";
        result.summary = observer.Summary(finished);
        // Closing the window leaves this false even on the last frame, as the loop has already
        // cleared the flag.
        result.complete = result.complete && player.played() == player.frameCount();
    }
    Preferences::Reset();
    return result;
}

// The summary is const, so [] cannot add a missing key: every key read here must be present. Only
// "league" is optional, and "zone" must come with it; league 2 and zone 3 print as " 2-3" after
// the mode.
std::string GameReplay::Table(const nlohmann::ordered_json& s) {
    std::string arenas;
    for (const auto& a : s["arenas"])
        arenas += (arenas.empty() ? "" : " ") + a.get<std::string>();
    std::string out = TextFormat::F(
        "{0}{1}: {2} after {3:F2} s of game time in {4}; {5} kills, level {6}, {7} coins picked "
        "up; the profile gained {8} coins and {9} rank experience{10}\n",
        s["mode"].get<std::string>(),
        s.contains("league")
            ? TextFormat::F(" {0}-{1}", s["league"].get<int>(), s["zone"].get<int>())
            : std::string(),
        s["result"].get<std::string>(), s["game_time"].get<double>(), arenas, s["kills"].get<int>(),
        s["level"].get<int>(), s["coins"].get<int>(), s["coins_paid"].get<long long>(),
        s["experience_paid"].get<long long>(), s["revived"].get<bool>() ? " (revived)" : "");
    // The heading and the rows below use the same column widths; change both together or the
    // columns no longer line up.
    out += TextFormat::F("{0,-18} {1,-6} {2,5} {3,5} {4,5} {5,6} {6,7} {7,6} {8,5} {9,-5}\n",
                         "nick", "tag", "level", "kills", "coins", "chests", "damage", "healed",
                         "runes", "alive");
    for (const auto& r : s["combatants"])
        out += TextFormat::F("{0,-18} {1,-6} {2,5} {3,5} {4,5} {5,6} {6,7} {7,6} {8,5} {9,-5}\n",
                             r["nick"].get<std::string>(), r["tag"].get<std::string>(),
                             r["level"].get<int>(), r["kills"].get<int>(), r["coins"].get<int>(),
                             r["chests"].get<int>(), r["damage_done"].get<int>(),
                             r["healed"].get<int>(), r["runes"].get<int>(),
                             r["alive"].get<bool>() ? "yes" : "no");
    return out;
}

}  // namespace ab
