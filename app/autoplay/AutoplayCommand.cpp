// arena-brawl autoplay: the whole game played headless, many battles in a row, through the
// screens a player meets, on the real profile (or a fresh temporary one).
//
//   arena-brawl autoplay --battles 20 [--mode deathmatch|league|mixed] [--days-per-battle D]
//                        [--give-up-after S] [--policy FILE] [--json] [--progress]
//                        (and the global --seed, --profile, --ads)
//
// What the run decides for the player (its policy) is written down where it is played:
// MenuPlayer (daily reward, quests, the exit key, videos for coins, starting the next battle),
// ShopPlayer (what it buys and upgrades), BattlePlayer (the fight, the in-battle menu, revive,
// the bonus island), ResultPlayer (payment, double reward, rank-up, the way out) and AdPlayer
// (consent, ads, waiting for videos). Lines and the summary go to stdout and repeat byte for
// byte in a seeded run; notes about the run (the temporary profile) go to stderr. With the
// global --record FILE every battle's replay goes to FILE; when a check stops the run inside a
// battle, that battle's replay is written (to FILE, or beside the profile) and named.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>
#include <system_error>

#include "ads_analytics/Analytics.h"
#include "app/AppContext.h"
#include "app/BattleContent.h"
#include "app/CommandRegistry.h"
#include "app/GameWorld.h"
#include "app/autoplay/AutoplayClock.h"
#include "app/autoplay/AutoplayPolicy.h"
#include "app/autoplay/AutoplayReplays.h"
#include "app/autoplay/AutoplayReport.h"
#include "app/autoplay/Autoplayer.h"
#include "app/autoplay/BattlePlayer.h"
#include "app/replay/GameRecorder.h"
#include "app/replay/ReplayFile.h"
#include "platform/core/Clock.h"
#include "platform/core/JsonNode.h"
#include "platform/outside/DesktopAnalyticsService.h"
#include "platform/outside/DesktopNotificationService.h"
#include "profile/NotificationsManager.h"
#include "profile/Preferences.h"

namespace ab {
namespace {

struct AutoplayArgs {
    int battles = 0;
    std::string mode = "deathmatch";
    int daysPerBattle = 0;
    double giveUpAfter = AutoplayOptions{}.giveUpSeconds;
    std::string policy;  // a policy file, or empty for the default player
    bool json = false;
    bool progress = false;
};

// A fresh profile folder under the system's temporary folder, removed when the run ends
// (kept when the run broke, so it can be looked at).
class TemporaryProfile {
public:
    TemporaryProfile() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "arena-brawl-autoplay-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw AppError("cannot make a temporary profile folder under " +
                           std::filesystem::temp_directory_path().string());
        folder_ = pattern;
    }
    ~TemporaryProfile() {
        if (keep_) return;
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    TemporaryProfile(const TemporaryProfile&) = delete;
    TemporaryProfile& operator=(const TemporaryProfile&) = delete;

    std::filesystem::path file() const { return folder_ / "profile.sqlite"; }
    const std::filesystem::path& folder() const { return folder_; }
    void Keep() { keep_ = true; }

private:
    std::filesystem::path folder_;
    bool keep_ = false;
};

// The most battles one run plays (each keeps its record until the run's report).
constexpr int kMaxBattles = 100000;
// Days kept free at the end of the calendar: the next reward and its second reminder lie up to
// two days after the run's last day.
constexpr std::int64_t kCalendarMarginDays = 3;

// The run's clock must stay inside the game's calendar (to 9999-12-31): every date the game
// stores (the next reward, a reminder, an analytics time) is read back by the game itself.
void CheckCalendar(const AutoplayArgs& a, std::int64_t startUnix) {
    constexpr std::int64_t kDay = 86400;
    const std::int64_t last = UnixFromUtc(DateTime{9999, 12, 31, 0, 0, 0});
    const std::int64_t room =
        std::max<std::int64_t>(0, (last - startUnix) / kDay - kCalendarMarginDays);
    if (std::int64_t{a.battles} * a.daysPerBattle <= room) return;
    throw AppError("--days-per-battle " + std::to_string(a.daysPerBattle) + " over " +
                   std::to_string(a.battles) +
                   " battles would move the clock past the year 9999, where the game's "
                   "calendar ends; at most " +
                   std::to_string(room / a.battles) + " days per battle");
}

AutoplayOptions Validate(const AutoplayArgs& a) {
    if (a.battles < 1 || a.battles > kMaxBattles)
        throw AppError("--battles must be 1 to " + std::to_string(kMaxBattles));
    if (a.daysPerBattle < 0) throw AppError("--days-per-battle must be 0 or more");
    if (!(a.giveUpAfter > 0) || a.giveUpAfter > BattlePlayer::kMaxArenaSeconds / 2)
        throw AppError("--give-up-after must be above 0 and at most " +
                       std::to_string(static_cast<int>(BattlePlayer::kMaxArenaSeconds / 2)) +
                       " seconds");
    AutoplayOptions o;
    o.battles = a.battles;
    o.daysPerBattle = a.daysPerBattle;
    o.giveUpSeconds = a.giveUpAfter;
    if (a.mode == "deathmatch")
        o.mode = AutoplayMode::DeathMatch;
    else if (a.mode == "league")
        o.mode = AutoplayMode::League;
    else if (a.mode == "mixed")
        o.mode = AutoplayMode::Mixed;
    else
        throw AppError("--mode must be deathmatch, league or mixed, not \"" + a.mode + "\"");
    if (!a.policy.empty()) {
        try {
            o.policy = AutoplayPolicy::Load(a.policy);
        } catch (const ContentError& e) {
            throw AppError(std::string("--policy: ") + e.what());
        }
    }
    return o;
}

// The machine's offset from UTC now, in seconds (an unseeded run keeps local time local).
int LocalOffsetSeconds() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

int Run(AppContext& ctx, const AutoplayArgs& args) {
    AutoplayOptions options = Validate(args);
    options.coarseStick = ctx.options.record.has_value();
    const std::int64_t startUnix = ctx.options.seed
                                       ? AutoplayClock::kSeededStart
                                       : std::chrono::duration_cast<std::chrono::seconds>(
                                             std::chrono::system_clock::now().time_since_epoch())
                                             .count();
    CheckCalendar(args, startUnix);
    std::unique_ptr<TemporaryProfile> temporary;
    if (!ctx.options.profile) {
        temporary = std::make_unique<TemporaryProfile>();
        ctx.options.profile = temporary->file().string();
        // The analytics log goes beside the profile played, never into the player's own.
        Analytics::Bind(std::make_shared<DesktopAnalyticsService>(ctx.AnalyticsPath()));
        std::cerr << "autoplay: playing on a fresh temporary profile in "
                  << temporary->folder().string()
                  << " (removed at the end; --profile FILE plays on and keeps a profile)\n";
    }
    std::shared_ptr<AutoplayClock> clock =
        std::make_shared<AutoplayClock>(startUnix, ctx.options.seed ? 0 : LocalOffsetSeconds());
    Clock::SetCurrent(clock);
    Preferences::Bind(ctx.SharedStore());
    // Reminders are kept in the profile, as the game keeps them; nothing is shown headless.
    NotificationsManager::Bind(
        std::make_shared<DesktopNotificationService>(ctx.SharedStore(), nullptr));

    const ProfileValues before = ProfileValues::Read();
    int code = 0;
    {
        GameWorld world(BattleContent::Load(), {.adMode = ctx.AdMode(false),
                                                .dataFolder = ctx.ProfilePath().parent_path(),
                                                .rng = nullptr});
        // Every battle is recorded as it is played: all of them for --record, else the one
        // under way, for the replay of a battle a check stops in.
        GameRecorder recorder(world, "autoplay", ctx.options.record.has_value());
        recorder.seed = ctx.options.seed;
        Autoplayer player(world, options, clock.get());
        player.onBattle = [&args, &options](const BattleRecord& b) {
            if (!args.json) std::cout << AutoplayReport::Line(b) << std::flush;
            if (args.progress)
                std::cerr << "autoplay: battle " << b.number << " of " << options.battles
                          << " done\n"
                          << std::flush;
        };
        if (!args.json) std::cout << AutoplayReport::Header() << std::flush;
        const bool ok = player.Run();
        const AutoplaySession& s = player.session();
        const ProfileValues after = ProfileValues::Read();
        if (args.json)
            std::cout << AutoplayReport::Json(s.battles(), after, ok ? std::string() : s.error());
        else
            std::cout << AutoplayReport::Summary(s.battles(), before, after);
        std::cout.flush();
        if (!ok) {
            std::cerr << "arena-brawl: autoplay: " << s.error() << "\n";
            if (temporary) {
                temporary->Keep();
                std::cerr << "autoplay: the temporary profile is kept in "
                          << temporary->folder().string() << "\n";
            }
            code = 1;
        }
        try {
            if (ok && ctx.options.record) recorder.File(false).Write(*ctx.options.record);
            if (!ok)
                if (const auto file = AutoplayReplays::WriteFailure(
                        recorder, ctx.options.record, ctx.ProfilePath().parent_path()))
                    std::cerr << "autoplay: the battle it stopped in is replayed by: "
                                 "arena-brawl replay "
                              << file->string() << " --window\n";
        } catch (const ReplayError& e) {
            throw AppError(e.what());
        }
    }
    NotificationsManager::Bind(nullptr);
    Analytics::Flush();
    Clock::SetCurrent(nullptr);
    return code;
}

const CommandRegistrar kAutoplay{
    {"autoplay", "Play many battles headless through the game's own screens, writing the profile",
     [](CLI::App& cmd, AppContext& ctx) {
         auto a = std::make_shared<AutoplayArgs>();
         cmd.add_option("--battles", a->battles, "How many battles to play")->required();
         cmd.add_option("--mode", a->mode, "deathmatch (default), league or mixed");
         cmd.add_option("--days-per-battle", a->daysPerBattle,
                        "Days the clock skips after each battle (daily rewards, quests)");
         cmd.add_option("--give-up-after", a->giveUpAfter,
                        "Game seconds in one arena after which the player stops defending "
                        "itself (default 180)");
         cmd.add_option("--policy", a->policy,
                        "A policy file (JSON) of what the player chooses: videos, buying, "
                        "upgrading, what to fight with");
         cmd.add_flag("--json", a->json, "Print one JSON object instead of lines");
         cmd.add_flag("--progress", a->progress,
                      "Say on stderr as each battle ends (for tools that run many autoplays)");
         cmd.callback([a, &ctx] { ctx.exitCode = Run(ctx, *a); });
     }}};

}  // namespace
}  // namespace ab
