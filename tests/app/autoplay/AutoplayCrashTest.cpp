// The real executable killed with SIGKILL while autoplay pays a battle on a real profile: after
// every kill the profile still opens as ours, passes SQLite's integrity check, and holds a whole
// number of payments — the battle not paid at all, paid once, or paid with its double reward —
// never half of one (coins without the rank experience, or the quest counters without either).
//
// A seeded run repeats exactly, so an undisturbed run of the same battles is the ledger: its
// final profile and its per-battle record (coins and experience paid, doubled or not) give the
// three states a killed run may leave. The kill lands at a varied delay after the last battle's
// "player_battle_finish" reaches the analytics log (seen through inotify), which the result
// screen writes just before it pays; the delays reach to the end of the run, so every step of
// the result screen (payment, rank bar, double reward, rank-up, home) gets its kills.
// AB_CRASH_KILLS sets the number of kills (default kDefaultKills).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/autoplay/AutoplayChecks.h"
#include "platform/storage/SqliteStore.h"
#include "profile/PreferenceKeys.h"
#include "support/FileText.h"
#include "support/TempDir.h"

extern char** environ;

namespace ab {
namespace {

using K = PreferenceKeys;
using Clock = std::chrono::steady_clock;
using nlohmann::json;

constexpr int kDefaultKills = 8;
constexpr int kWatchTimeoutMs = 120000;
constexpr const char* kSeed = "3";
constexpr const char* kGiveUpSeconds = "20";  // long enough for kills, short enough for a test
constexpr const char* kFinishEvent = "\"event\":\"player_battle_finish\"";

int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

// The values a payment writes together, as the profile holds them.
struct Paid {
    std::int32_t coins = 0;
    std::int64_t experience = 0;  // all of it, every rank below included
    std::int32_t battles = 0;     // quest counters: battles, kills and coins of battles
    std::int32_t kills = 0;
    std::int32_t battleCoins = 0;
    std::int32_t started = 0;  // "death_match_count", raised when a battle starts

    bool operator==(const Paid&) const = default;
};

std::string Describe(const Paid& p) {
    return "coins " + std::to_string(p.coins) + ", experience " + std::to_string(p.experience) +
           ", quest battles " + std::to_string(p.battles) + " kills " + std::to_string(p.kills) +
           " coins " + std::to_string(p.battleCoins) + ", battles started " +
           std::to_string(p.started);
}

class AutoplayCrash : public ::testing::Test {
protected:
    std::filesystem::path Profile() const { return dir_ / "profile.sqlite"; }
    std::filesystem::path AnalyticsLog() const { return dir_ / "analytics.jsonl"; }

    void Fresh() {
        std::error_code ignored;
        for (const char* name :
             {"profile.sqlite", "profile.sqlite-wal", "profile.sqlite-shm", "analytics.jsonl"})
            std::filesystem::remove(dir_ / name, ignored);
    }

    // Runs `autoplay --battles N` on a fresh profile; killed `delay` after the N-th battle's
    // finish event reached the analytics log (never killed without a delay). Returns whether
    // it exited by itself with code 0; `json` gets what it printed (with `--json`).
    bool Run(int battles, std::optional<Clock::duration> delay, std::string* json = nullptr) {
        Fresh();
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        EXPECT_GE(watch, 0);
        inotify_add_watch(watch, dir_.path().c_str(), IN_MODIFY);
        const std::filesystem::path out = dir_.path() / "stdout.txt";
        std::vector<std::string> args{AB_APP_BINARY,     "--profile",    Profile().string(),
                                      "--seed",          kSeed,          "--ads",
                                      "instant",         "--log-level",  "off",
                                      "autoplay",        "--battles",    std::to_string(battles),
                                      "--give-up-after", kGiveUpSeconds, "--json"};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        const bool spawned =
            posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_TRUE(spawned);
        if (!spawned) return false;

        WaitForFinish(watch, child, battles);
        finished_ = Clock::now();
        if (delay) {
            const Clock::time_point killAt = finished_ + *delay;
            while (Clock::now() < killAt && !Ended(child))
                std::this_thread::sleep_for(std::chrono::microseconds(20));
            kill(child, SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ended_ = Clock::now();
        close(watch);
        if (json) *json = test::ReadFileText(out);
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 0) << "autoplay failed on its own";
            return WEXITSTATUS(status) == 0;
        }
        return false;
    }

    static bool Ended(pid_t child) {
        siginfo_t info{};
        return waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
               info.si_pid == child;
    }

    int FinishEvents() const {
        const std::string log = test::ReadFileText(AnalyticsLog());
        int count = 0;
        for (std::size_t at = log.find(kFinishEvent); at != std::string::npos;
             at = log.find(kFinishEvent, at + 1))
            ++count;
        return count;
    }

    // Returns once the analytics log holds `battles` finish events (or the child has ended).
    void WaitForFinish(int watch, pid_t child, int battles) {
        alignas(inotify_event) char buf[4096];
        const auto deadline = Clock::now() + std::chrono::milliseconds(kWatchTimeoutMs);
        while (Clock::now() < deadline) {
            pollfd p{watch, POLLIN, 0};
            if (poll(&p, 1, 2) > 0) {
                bool logWritten = false;
                const ssize_t n = read(watch, buf, sizeof buf);
                for (ssize_t at = 0; at < n;) {
                    const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
                    if (e->len > 0 && AnalyticsLog().filename() == e->name) logWritten = true;
                    at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
                }
                if (logWritten && FinishEvents() >= battles) return;
            }
            if (Ended(child)) return;
        }
        ADD_FAILURE() << "the battle never finished";
    }

    // The payment values the profile holds now; checks that it opens and is whole.
    Paid Read() {
        {
            sqlite3* db = nullptr;
            EXPECT_EQ(sqlite3_open_v2(Profile().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr),
                      SQLITE_OK);
            sqlite3_stmt* stmt = nullptr;
            EXPECT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr),
                      SQLITE_OK);
            EXPECT_EQ(sqlite3_step(stmt), SQLITE_ROW);
            EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "ok");
            sqlite3_finalize(stmt);
            sqlite3_close(db);
        }
        std::string error;
        const std::unique_ptr<SqliteStore> store = SqliteStore::Open(Profile(), error);
        EXPECT_NE(store, nullptr) << "the profile no longer opens: " << error;
        if (!store) return {};
        Paid p;
        p.coins = store->FindInt(K::Coins).value_or(0);
        p.experience = AutoplayChecks::TotalExperience(store->FindInt(K::Rank).value_or(0),
                                                       store->FindInt(K::RankProgress).value_or(0));
        p.started = store->FindInt(K::DeathMatchCount).value_or(0);
        const json stats =
            json::parse(store->FindString(K::QuestStats).value_or("{}"), nullptr, false);
        EXPECT_TRUE(stats.is_object()) << "the quest counters are not a whole record";
        if (stats.is_object()) {
            p.battles = stats.value("deathMatchPlayed", 0);
            p.kills = stats.value("kills", 0);
            p.battleCoins = stats.value("coins", 0);
        }
        return p;
    }

    // Every line of the analytics log but an unfinished last one is a whole event.
    void CheckAnalyticsLog() {
        const std::string log = test::ReadFileText(AnalyticsLog());
        std::size_t start = 0;
        for (std::size_t end = log.find('\n'); end != std::string::npos;
             start = end + 1, end = log.find('\n', start))
            EXPECT_TRUE(json::accept(log.substr(start, end - start)))
                << "a broken event in the analytics log: " << log.substr(start, end - start);
    }

    test::TempDir dir_;
    Clock::time_point finished_, ended_;
};

// The three states a payment of the last battle may leave, from an undisturbed run's end.
struct Ledger {
    Paid unpaid, once, doubled;
};

Ledger LedgerOf(const Paid& end, const json& battle) {
    const int times = battle.at("doubled").get<bool>() ? 2 : 1;
    const std::int32_t coins = battle.at("coins_paid").get<std::int32_t>() / times;
    const std::int64_t experience = battle.at("experience_paid").get<std::int64_t>() / times;
    Ledger l;
    l.doubled = end;
    l.once = end;
    l.once.coins -= coins * (times - 1);
    l.once.experience -= experience * (times - 1);
    l.unpaid = l.once;
    l.unpaid.coins -= coins;
    l.unpaid.experience -= experience;
    l.unpaid.battles -= 1;
    l.unpaid.kills -= battle.at("kills").get<std::int32_t>();
    l.unpaid.battleCoins -= coins;
    return l;
}

TEST_F(AutoplayCrash, KillsDuringResultPaymentsLeaveWholePaymentsOnly) {
    const int kills = EnvInt("AB_CRASH_KILLS", kDefaultKills);
    constexpr int kMostBattles = 2;  // the killed battle is the first or the second

    // Undisturbed runs: the ledger, and how long a run goes on after its last finish event.
    Ledger ledgers[kMostBattles];
    Clock::duration tails[kMostBattles];
    for (int b = 0; b < kMostBattles; ++b) {
        std::string out;
        ASSERT_TRUE(Run(b + 1, std::nullopt, &out));
        const json report = json::parse(out);
        const json& last = report.at("battles").back();
        ASSERT_GT(last.at("kills").get<int>(), 0) << "a battle without kills pays no experience";
        ledgers[b] = LedgerOf(Read(), last);
        ASSERT_EQ(ledgers[b].doubled.started, b + 1);
        tails[b] = ended_ - finished_;
    }

    std::map<std::string, int> outcomes;
    for (int i = 0; i < kills; ++i) {
        const int battles = i % kMostBattles + 1;
        // Delays from none to the end of the run, most of them short: the payment itself comes
        // right after the finish event.
        const double f = static_cast<double>(i) / std::max(1, kills - 1);
        const auto delay =
            std::chrono::duration_cast<Clock::duration>(tails[battles - 1] * (f * f * f));
        SCOPED_TRACE(
            "kill " + std::to_string(i) + " in battle " + std::to_string(battles) + " after " +
            std::to_string(std::chrono::duration<double, std::milli>(delay).count()) + " ms");
        const bool finished = Run(battles, delay);
        const Paid now = Read();
        const Ledger& l = ledgers[battles - 1];
        std::string state = now == l.unpaid    ? "not paid"
                            : now == l.once    ? "paid once"
                            : now == l.doubled ? "paid twice"
                                               : "";
        EXPECT_FALSE(state.empty())
            << "half a payment: " << Describe(now) << "\n  not paid: " << Describe(l.unpaid)
            << "\n  paid once: " << Describe(l.once) << "\n  doubled: " << Describe(l.doubled);
        if (finished) {
            EXPECT_EQ(now, l.doubled) << "a finished run left the double reward unpaid";
        }
        CheckAnalyticsLog();
        ++outcomes[(finished ? "finished, " : "killed, ") + state];
        if (HasFailure()) break;
    }
    for (const auto& [outcome, count] : outcomes)
        std::printf("  %s: %d\n", outcome.c_str(), count);
}

}  // namespace
}  // namespace ab
