/*
 * Writes the state a battle starts from as JSON and puts it back in two stages. Capture reads the
 * shared singletons and the running world; Prepare restores what exists without a world, such as
 * profile, language and league run; Begin restores what belongs to the world, then switches the
 * arena in and starts its components. The helpers come in pairs, one writing the keys and one
 * reading them, so a key must change in both. The generator and the clocks are set at exact
 * points, since a number drawn too early or too late shifts the ones after it.
 */
#include "app/replay/BattleStart.h"

#include "ads_analytics/AdsIntegration.h"
#include "app/GameWorld.h"
#include "app/replay/ReplayFile.h"
#include "app/replay/ReplayState.h"
#include "combat/ArenaController.h"
#include "league/LeagueManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Rng.h"
#include "platform/device/Display.h"
#include "platform/outside/DesktopAdMode.h"
#include "platform/scene/Engine.h"
#include "platform/storage/MemoryStore.h"
#include "profile/ArmoryManager.h"
#include "profile/CurrencyManager.h"
#include "profile/DailyRewardManager.h"
#include "profile/NotificationsManager.h"
#include "profile/Preferences.h"
#include "profile/QuestManager.h"
#include "profile/RankManager.h"
#include "services/Language.h"
#include "services/Localization.h"

namespace ab {
namespace {

using Json = BattleStart::Json;
using Unit = DesktopAdService::Unit;

// A load's failure as a number: -1 none (it succeeds), else the AdLoadError.
int FailureCode(const std::optional<AdLoadError>& failure) {
    return failure ? static_cast<int>(*failure) : -1;
}

std::optional<AdLoadError> FailureOf(int code) {
    // Undoes FailureCode: every negative number means no failure, so 0 remains free for the first
    // AdLoadError.
    if (code < 0) return std::nullopt;
    return static_cast<AdLoadError>(code);
}

// States, events and errors are stored as their enum numbers. Renumbering one of those enums would
// make recordings already written read back as something else.
Json ServiceJson(const DesktopAdService::Snapshot& s) {
    Json units = Json::array();
    for (const Unit& u : s.units)
        units.push_back({{"rewarded", u.rewarded},
                         {"id", u.id},
                         {"state", static_cast<int>(u.state)},
                         {"seconds_left", u.secondsLeft},
                         {"failure", FailureCode(u.failure)}});
    Json queue = Json::array();
    for (const DesktopAdService::Pending& p : s.queue)
        queue.push_back({{"event", static_cast<int>(p.event)},
                         {"rewarded", p.rewarded},
                         {"id", p.adUnitId},
                         {"error", static_cast<int>(p.error)}});
    Json j{{"consent", s.consent},
           {"age_restricted", s.ageRestricted},
           {"starting", s.starting},
           {"started", s.started},
           {"start_seconds_left", s.startSecondsLeft},
           {"loads_started", s.loadsStarted},
           {"units", units},
           {"queue", queue}};
    // The key is written only while an ad is on show; ServiceOf takes its absence to mean none.
    if (s.shown)
        j["shown"] = {{"rewarded", s.shown->rewarded},
                      {"id", s.shown->adUnitId},
                      {"length", s.shown->lengthSeconds},
                      {"seconds_left", s.shown->secondsLeft},
                      {"reward_earned", s.shown->rewardEarned}};
    return j;
}

// Reads with at(), so a missing key throws instead of quietly leaving a default in the snapshot.
DesktopAdService::Snapshot ServiceOf(const nlohmann::json& j) {
    DesktopAdService::Snapshot s;
    s.consent = j.at("consent").get<bool>();
    s.ageRestricted = j.at("age_restricted").get<bool>();
    s.starting = j.at("starting").get<bool>();
    s.started = j.at("started").get<bool>();
    s.startSecondsLeft = j.at("start_seconds_left").get<double>();
    s.loadsStarted = j.at("loads_started").get<int>();
    // The values are listed in the order of the unit's fields, without names, so reordering those
    // fields means reordering this list; the queue and the shown ad below work the same way.
    for (const auto& u : j.at("units"))
        s.units.push_back({u.at("rewarded").get<bool>(), u.at("id").get<std::string>(),
                           static_cast<DesktopAdService::UnitState>(u.at("state").get<int>()),
                           u.at("seconds_left").get<double>(),
                           FailureOf(u.at("failure").get<int>())});
    for (const auto& p : j.at("queue"))
        s.queue.push_back({static_cast<DesktopAdService::Event>(p.at("event").get<int>()),
                           p.at("rewarded").get<bool>(), p.at("id").get<std::string>(),
                           static_cast<AdLoadError>(p.at("error").get<int>())});
    if (j.contains("shown")) {
        const auto& c = j.at("shown");
        s.shown = DesktopAdService::Shown{
            c.at("rewarded").get<bool>(), c.at("id").get<std::string>(),
            c.at("length").get<double>(), c.at("seconds_left").get<double>(),
            c.at("reward_earned").get<bool>()};
    }
    return s;
}

Json WrapperJson(const AdsIntegration::Resumable& r) {
    // Each retry is kept as the seconds still left, not as a point in time, so it can be counted
    // from whatever time is in place when the wrapper resumes.
    Json retries = Json::array();
    for (const auto& [rewarded, left] : r.retries)
        retries.push_back({{"rewarded", rewarded}, {"seconds_left", left}});
    return {{"last_interstitial", r.lastInterstitialAd},
            {"initialized", r.adsInitialized},
            {"consent_shown", r.consentShown},
            {"placement", r.placement},
            {"clicked", r.clicked},
            {"retries", retries}};
}

AdsIntegration::Resumable WrapperOf(const nlohmann::json& j) {
    AdsIntegration::Resumable r;
    r.lastInterstitialAd = j.at("last_interstitial").get<std::int64_t>();
    r.adsInitialized = j.at("initialized").get<bool>();
    r.consentShown = j.at("consent_shown").get<bool>();
    r.placement = j.at("placement").get<std::string>();
    r.clicked = j.at("clicked").get<bool>();
    for (const auto& t : j.at("retries"))
        r.retries.push_back({t.at("rewarded").get<bool>(), t.at("seconds_left").get<double>()});
    return r;
}

// These managers are dropped so that their next Instance() call starts from the store bound by
// then. It must therefore run after Preferences::Bind and before any of them is used.
void DropProfileSingletons() {
    ArmoryManager::ResetInstance();
    CurrencyManager::ResetInstance();
    RankManager::ResetInstance();
    QuestManager::ResetInstance();
    DailyRewardManager::ResetInstance();
    NotificationsManager::ResetInstance();
    LeagueManager::ResetInstance();
}

}  // namespace

Json BattleStart::Capture(GameWorld& world, const std::string& scene) {
    const Display::Insets& insets = Display::insets();
    const LeagueManager& league = LeagueManager::Instance();
    // The fixed step has its own clock beside the game time; both go into "time", and Begin
    // restores them together.
    const Engine::StepClock steps = world.engine().stepClock();
    Json j{{"scene", scene},
           {"mode", ArenaController::mode == Mode::League ? "league" : "deathmatch"},
           {"league",
            {{"zone", league.ActiveZone()},
             {"arena", league.ActiveArenaIndex()},
             {"show_selection", league.ShowLeagueSelection()}}},
           {"profile", ReplayState::Profile(Preferences::Instance().Store())},
           {"rng", ReplayState::RngState(Rng::Shared().state())},
           {"clock", ReplayState::ClockNow()},
           {"time", ReplayState::TimeNow(steps.accumulator, steps.fixedTime)},
           {"language", std::string(Language::ISO())},
           {"audio", world.engine().Service<AudioSystem>() != nullptr},
           {"insets", {insets.left, insets.top, insets.right, insets.bottom}}};
    DesktopAdService& ads = world.outside().ads();
    Json adState{{"mode", std::string(DesktopAdModeName(ads.mode()))},
                 {"service", ServiceJson(ads.Save())}};
    // Without a wrapper the key is left out, and Begin then leaves the replay's wrapper alone.
    if (const AdsIntegration* wrapper = AdsIntegration::Instance())
        adState["wrapper"] = WrapperJson(wrapper->Save());
    j["ads"] = adState;
    return j;
}

std::string BattleStart::AdMode(const Json& start) {
    return start.at("ads").at("mode").get<std::string>();
}

void BattleStart::Prepare(const Json& start) {
    // The store is bound first: a manager created before this line would have read another
    // profile.
    Preferences::Bind(ReplayState::ProfileStore(start.at("profile")));
    DropProfileSingletons();
    ReplayState::RestoreClock(start.at("clock"));
    Language::SetOverride(start.at("language").get<std::string>());
    // Dropped after the override is set, so the texts are next created with the recorded language
    // in force.
    Localization::ResetInstance();
    const auto& i = start.at("insets");
    Display::SetInsets(
        {i.at(0).get<float>(), i.at(1).get<float>(), i.at(2).get<float>(), i.at(3).get<float>()});
    const bool league = start.at("mode") == "league";
    ArenaController::mode = league ? Mode::League : Mode::DeathMatch;
    // DropProfileSingletons has reset the league manager, so this is a new run, brought to its
    // recorded place by the calls below.
    LeagueManager& run = LeagueManager::Instance();
    const auto& l = start.at("league");
    run.SetActiveZone(l.at("zone").get<int>());
    run.PrepareForBattle();
    // The arena is reached by stepping, not set directly: a recorded index of 2 calls NextStage
    // twice, 0 not at all.
    for (int a = 0; a < l.at("arena").get<int>(); ++a)
        run.NextStage();
    // Set last, so nothing the calls above do to this flag can replace the recorded value.
    run.SetShowLeagueSelection(l.at("show_selection").get<bool>());
}

void BattleStart::Begin(GameWorld& world, const Json& start,
                        const std::function<void()>& switched) {
    Engine& engine = world.engine();
    // Game time and the fixed step's clock move together. With only one put back, fixed steps
    // could fall in other frames than they did in the game.
    const auto restoreTime = [&engine](const nlohmann::json& time) {
        ReplayState::RestoreTime(time);
        engine.RestoreStepClock(
            {time.at("accumulator").get<double>(), time.at("fixed_time").get<double>()});
    };
    // The ads at the battle's first time: the retries still to come count from it.
    restoreTime(start.at("time"));
    const auto& ads = start.at("ads");
    world.outside().ads().Restore(ServiceOf(ads.at("service")));
    // Resumed only if both sides have a wrapper: the recording and this world.
    if (ads.contains("wrapper"))
        if (AdsIntegration* wrapper = AdsIntegration::Instance())
            wrapper->Resume(WrapperOf(ads.at("wrapper")));
    const std::string scene = start.at("scene").get<std::string>();
    // GameRecorder adds this key when the arena was built ahead of its switch. The build then has
    // an earlier time and generator state than the battle's start.
    if (start.contains("build")) {
        // As the game did: the arena built staged with the generator and clock of its frame,
        // then switched in at the battle's first time.
        const auto& build = start.at("build");
        restoreTime(build.at("time"));
        Rng::Shared().SetState(ReplayState::RngState(build.at("rng")));
        engine.BuildStagedNow(scene);
        // Equal states show that the build drew as many numbers as in the recording. A difference
        // is caught here, by the arena's name, rather than frames later as a battle that drifts
        // apart.
        if (Rng::Shared().state() != ReplayState::RngState(build.at("rng_after")))
            throw ReplayError("the battle's arena " + scene + " did not build as it was recorded");
        // In the game, frames between build and switch may have drawn numbers too. They are not
        // replayed, so the generator jumps to where it stood at the switch.
        Rng::Shared().SetState(ReplayState::RngState(build.at("rng_at_switch")));
        restoreTime(start.at("time"));
        engine.ActivateStagedNow();
    } else {
        restoreTime(start.at("time"));
        engine.LoadScene(scene);
    }
    // Capture ran after the switch, so this is the state the components started from. Setting it
    // here cancels whatever the build or the load drew.
    Rng::Shared().SetState(ReplayState::RngState(start.at("rng")));
    if (switched) switched();
    // Comes after `switched`, so a watcher is in place before the first component starts, and
    // after the generator is set, since starting may draw from it.
    engine.StartNewComponents();
}

}  // namespace ab
