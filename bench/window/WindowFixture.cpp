#include "bench/window/WindowFixture.h"

#include <imgui.h>

#include "app/BattleContent.h"
#include "app/BattleDressing.h"
#include "combat/ArenaController.h"
#include "combat/Player.h"
#include "platform/core/Rng.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "platform/storage/MemoryStore.h"
#include "platform/ui/FontSets.h"
#include "platform/ui/ImGuiBackend.h"
#include "profile/Preferences.h"
#include "services/MusicManager.h"
#include "services/Nicknames.h"

namespace ab {
namespace {

constexpr double kReviveAfterSeconds = 2.0;

}  // namespace

WindowFixture::WindowFixture(const std::string& scene, std::uint64_t seed) {
    Rng::SeedShared(seed);
    Preferences::Bind(std::make_shared<MemoryStore>());
    ArenaController::mode = Mode::DeathMatch;
    world_ = std::make_unique<HeadlessArena>(BattleContent::Load());
    audio_ = std::make_unique<GameAudio>(world_->engine(), true);
    WindowSettings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    settings.vsync = false;
    view_ = GameView::Open(*world_, settings, &error_);
    if (!view_) return;
    view_->renderer().ScaleForGame();  // as the game's window draws
    if (!world_->Load(scene)) {
        error_ = "cannot load " + scene;
        view_.reset();
        return;
    }
    BattleDressing::Apply(*world_, false);
    audio_->ApplySettings();
    if (MusicManager* music = audio_->music()) music->PlayBattleMusic();
    pilot_ = std::make_unique<Autopilot>(*world_);
    Frame();  // the first arena frame on screen
}

WindowFixture::~WindowFixture() {
    // Users go before what they use: autopilot and view refer to the world, and audio to its
    // engine, so the world is last.
    pilot_.reset();
    view_.reset();
    audio_.reset();
    world_.reset();
}

void WindowFixture::Step() {
    Player* user = world_->user();
    if (user && user->IsDead) {
        // A negative diedAt_ means no death is being timed. A death first seen at 10.0 s of game
        // time is revived in the first step at or after 12.0 s.
        if (diedAt_ < 0) diedAt_ = Time::timeAsDouble();
        if (Time::timeAsDouble() - diedAt_ >= kReviveAfterSeconds) {
            world_->arena()->Revive();
            world_->arena()->ResetCompletionTrigger();
            diedAt_ = -1;
        }
    }
    pilot_->Drive();
    world_->Step();
    // Runs after the world step, so bots pooled during that step are placed again before the next
    // one.
    TopUp();
}

// A dead bot returns to the pool after its corpse has sunk, and the match brings it back only
// at a spawn point off screen, one every half second: here every pooled bot is placed again at
// once, so all 16 are on the field in every measured frame.
void WindowFixture::TopUp() {
    ArenaController* arena = world_->arena();
    const Transform* spawns = world_->scene().spawns;
    if (!arena || !spawns || spawns->childCount() == 0) return;
    // Ends only because each InstantiateBot call takes a bot out of the pool. The check above
    // guarantees at least one spawn point to choose from.
    while (arena->PoolSize() > 0) {
        const int i = Rng::Shared().Range(0, spawns->childCount());
        arena->InstantiateBot(Nicknames::Generate(), spawns->GetChild(i)->position());
    }
}

void WindowFixture::Present() {
    view_->Present();
}

void WindowFixture::Frame() {
    Step();
    Present();
}

int WindowFixture::SceneDrawCalls() const {
    return view_->renderer().stats().drawCalls;
}

// Counts draw commands, not lists: two lists holding 3 and 2 commands give 5. Without draw data
// the result is 0.
int WindowFixture::UiDrawCalls() const {
    const ImDrawData* data = view_->imgui().drawData();
    if (!data) return 0;
    int calls = 0;
    for (int i = 0; i < data->CmdListsCount; ++i)
        calls += data->CmdLists[i]->CmdBuffer.Size;
    return calls;
}

int WindowFixture::FontSetsLoaded() const {
    int n = 0;
    for (const char* set : {"Fonts/DEF", "Fonts/TH", "Fonts/CJK"})
        n += view_->fonts().Loaded(set);
    return n;
}

}  // namespace ab
