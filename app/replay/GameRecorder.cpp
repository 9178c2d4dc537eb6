/*
 * Records battles out of a running game by hooking into its world. The constructor registers the
 * engine system, the input filter and two callbacks; SceneActivated then decides whether a scene
 * continues the battle, ends it or opens a new one. While one runs, input_ gathers the frames and
 * observer_ the summary, and Close joins both with the captured start into a ReplayBattle.
 */
#include "app/replay/GameRecorder.h"

#include "app/GameWorld.h"
#include "app/replay/BattleStart.h"
#include "app/replay/ReplayState.h"
#include "combat/ArenaController.h"
#include "league/LeagueManager.h"
#include "menus/MenuScene.h"
#include "platform/core/Rng.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Engine.h"

namespace ab {

GameRecorder::GameRecorder(GameWorld& world, std::string recordedBy, bool keepAll)
    : world_(world), recordedBy_(std::move(recordedBy)), keepAll_(keepAll) {
    world_.engine().AddSystem(this);
    if (InputSystem* input = InputSystem::Of(world_.engine())) input->SetFilter(&input_);
    world_.arena().onCardPressed = [this](int card) { input_.CardPressed(card); };
    // Called twice for a build, before it with done false and after it with done true. The second
    // call counts only for the scene noted by the first.
    world_.onArenaBuild = [this](const std::string& scene, bool done) {
        if (!done) {
            const Engine::StepClock steps = world_.engine().stepClock();
            builtScene_ = scene;
            build_ = {{"rng", ReplayState::RngState(Rng::Shared().state())},
                      {"time", ReplayState::TimeNow(steps.accumulator, steps.fixedTime)}};
        } else if (scene == builtScene_) {
            build_["rng_after"] = ReplayState::RngState(Rng::Shared().state());
        }
    };
}

GameRecorder::~GameRecorder() {
    world_.onArenaBuild = nullptr;
    world_.arena().onCardPressed = nullptr;
    // The filter is removed only if it is still this recorder's own, so one set later by someone
    // else stays.
    if (InputSystem* input = InputSystem::Of(world_.engine()); input && input->filter() == &input_)
        input->SetFilter(nullptr);
    world_.engine().RemoveSystem(this);
}

void GameRecorder::PollInput() {
    if (inBattle_) observer_.Observe(world_);
}

void GameRecorder::SceneActivating(const std::string& scene) {
    // What the frames between the build and now drew is behind; the arena wakes from here.
    if (scene == builtScene_)
        build_["rng_at_switch"] = ReplayState::RngState(Rng::Shared().state());
}

void GameRecorder::SceneActivated() {
    const std::string& scene = world_.activeScene();
    if (inBattle_ && BattleObserver::ContinuesBattle(scene)) {
        observer_.Arena(scene);
        return;
    }
    // A new scene that does not continue the battle ends it, be it a menu or another first arena.
    // This must come before the capture, which overwrites start_.
    if (inBattle_) End(true);
    if (!BattleObserver::IsArena(scene)) return;
    start_ = BattleStart::Capture(world_, scene);
    // The build belongs to this start only if the scene now active is the one built ahead. The
    // name is then cleared, so a later load of the same arena does not pick up old build data.
    if (scene == builtScene_) start_["build"] = build_;
    builtScene_.clear();
    observer_ = BattleObserver{};
    observer_.Begin(scene);
    // Input gathered before the switch is dropped, so the recorded frames begin with the battle.
    input_.Clear();
    inBattle_ = true;
    ++begun_;
}

// Changes nothing in the recorder, so Current can take a copy mid-battle while recording goes on.
ReplayBattle GameRecorder::Close(bool finished) const {
    ReplayBattle b;
    b.start = start_;
    b.frameCount = input_.frameCount();
    b.frames = input_.Bytes();
    b.summary = ReplayBattle::Kept(observer_.Summary(finished));
    return b;
}

void GameRecorder::End(bool finished) {
    ReplayBattle b = Close(finished);
    inBattle_ = false;
    // Without keepAll only the latest battle is held, and it is replaced when the next one ends,
    // not when it begins.
    if (!keepAll_) battles_.clear();
    battles_.push_back(std::move(b));
    if (onBattle) onBattle(battles_.back());
}

std::optional<ReplayBattle> GameRecorder::Current() const {
    if (!inBattle_) return std::nullopt;
    return Close(false);
}

// The destructor does not close a running battle, so this has to be called first if that battle is
// to be kept.
void GameRecorder::Finish() {
    if (inBattle_) End(false);
}

ReplayFile GameRecorder::File(bool withCurrent) const {
    ReplayFile file = ReplayFile::ForThisGame("game", recordedBy_);
    file.seed = seed;
    file.battles = battles_;
    if (withCurrent)
        if (std::optional<ReplayBattle> b = Current()) file.battles.push_back(std::move(*b));
    return file;
}

}  // namespace ab
