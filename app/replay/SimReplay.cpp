/*
 * Rebuilds the state a sim run began from, then runs the ordinary simulation with a driver that
 * feeds it recorded frames. Play installs the profile, loads the content, prepares the scene and
 * restores generator, clock and time last, just before the run. The driver and Play share one
 * InputPlayer, whose position afterwards tells whether the run ended where the recording did.
 */
#include "app/replay/SimReplay.h"

#include "app/AppContext.h"
#include "app/HeadlessArena.h"
#include "app/SimRun.h"
#include "app/replay/InputRecorder.h"
#include "app/replay/ReplayFile.h"
#include "app/replay/ReplayState.h"
#include "arena/ArenaContent.h"
#include "league/LeagueManager.h"
#include "platform/core/JsonNode.h"
#include "platform/core/Paths.h"
#include "platform/core/Rng.h"
#include "platform/storage/MemoryStore.h"
#include "profile/ArmoryManager.h"
#include "profile/CurrencyManager.h"
#include "profile/Preferences.h"
#include "profile/QuestManager.h"
#include "profile/RankManager.h"
#include "services/Localization.h"

namespace ab {
namespace {

// The recorded frames in place of the autopilot; a pending level opens its offer as the sim
// run's autopilot opened it (the battle flow's part there), and the cards it pressed before a
// frame are pressed again before that frame.
class ReplayDriver final : public SimDriver {
public:
    explicit ReplayDriver(InputPlayer& player) : player_(player) {}
    void Built(HeadlessArena& world) override { world.inputSystem().SetFilter(&player_); }
    void Stage(HeadlessArena&) override {}
    bool BeforeFrame(HeadlessArena& world, bool handOver) override {
        // The offer has to be open before the recorded card presses below can land on it.
        if (!handOver) world.OpenPendingOffer();
        const std::optional<double> seconds = player_.Next();
        if (!seconds) {
            outOfFrames_ = true;
            return false;
        }
        // An exact comparison is right here, as the recorded length should be the same constant
        // and not a computed value. Another length would mean the frames do not belong to a sim
        // run.
        if (*seconds != HeadlessArena::kFrameSeconds)
            throw ReplayError("a sim run's frames are all 1/60 s, but frame " +
                              std::to_string(player_.played()) + " is not");
        // Next must come first: the cards belong to the frame it has just read.
        for (int card : player_.cards())
            world.PressLevelUpCard(card);
        return true;
    }
    bool outOfFrames() const { return outOfFrames_; }

private:
    InputPlayer& player_;
    bool outOfFrames_ = false;
};

}  // namespace

SimReport SimReplay::Play(const ReplayBattle& battle, bool* complete) {
    const nlohmann::ordered_json& start = battle.start;
    SimOptions o;
    try {
        o = SimOptions::FromJson(start.at("sim"));
        // The replay's profile is bound before the managers are reset, so that they read from it
        // and not from the player's own store.
        Preferences::Bind(ReplayState::ProfileStore(start.at("profile")));
    } catch (const nlohmann::json::exception& e) {
        throw ReplayError(std::string("the replay's start is damaged: ") + e.what());
    }
    ArmoryManager::ResetInstance();
    RankManager::ResetInstance();
    CurrencyManager::ResetInstance();
    QuestManager::ResetInstance();
    LeagueManager::ResetInstance();
    std::shared_ptr<const ArenaContent> content;
    try {
        content = ArenaContent::Load(Paths::ContentDir());
        Localization::Instance();
    } catch (const ContentError& e) {
        throw AppError(e.what());
    }
    SimRun::ResolveScene(o);
    SimRun::Prepare(o);
    // Set after loading and preparing, so whatever those steps draw from the shared generator
    // cannot shift the battle's own numbers.
    Rng::Shared().SetState(ReplayState::RngState(start.at("rng")));
    ReplayState::RestoreClock(start.at("clock"));
    ReplayState::RestoreTime(start.at("time"));

    // The driver keeps only a reference, so the player must outlive it and is declared first.
    InputPlayer player(battle.frames, battle.frameCount);
    ReplayDriver driver(player);
    const SimReport report = SimRun::Run(o, std::move(content), driver);
    // Both tests are needed: with 600 recorded frames, a run that wants a 601st sets outOfFrames
    // although played() may equal 600, and one that ends after 590 never runs out but leaves ten
    // unused.
    if (complete) *complete = !driver.outOfFrames() && player.played() == player.frameCount();
    return report;
}

}  // namespace ab
