// The real executable killed with SIGKILL while it writes the profile: after every kill the
// profile still opens as ours, passes SQLite's integrity check, and holds every value that was
// acknowledged before the kill (written by the test, or reported done by the child), with each
// write either wholly there or not at all.
//
// The kill lands at a random moment: for half the runs between the child's first write into
// the write-ahead log (seen through inotify) and the end of its writing, for the other half
// anywhere in its run. AB_CRASH_KILLS sets the
// number of kills (default kDefaultKills, a few seconds); AB_CRASH_SEED the random seed.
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
#include <random>
#include <thread>

#include "platform/storage/SqliteStore.h"
#include "profile/CatalogueJson.h"
#include "profile/CatalogueMerge.h"
#include "profile/PreferenceKeys.h"
#include "profile/Preferences.h"
#include "support/FileText.h"
#include "support/TempDir.h"

extern char** environ;

namespace ab {
namespace {

using K = PreferenceKeys;
using Clock = std::chrono::steady_clock;

constexpr int kDefaultKills = 16;
constexpr std::uint32_t kDefaultSeed = 20240305;
constexpr int kWatchTimeoutMs = 20000;

int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

// The tables the test stores before a merge: what an older version of the game left, with the
// player's own progress in them.
CharactersData OldCharacters() {
    CharactersData t = CharactersData::BuiltIn();
    t.data.pop_back();  // the newest character had not been added yet
    t.data[0].lvl = 7;
    t.data[1].isOpened = true;
    return t;
}
WeaponsData OldWeapons() {
    WeaponsData t = WeaponsData::BuiltIn();
    t.data.erase(t.data.begin() + 3);
    t.data[0].lvl = 12;
    return t;
}

// The values the test writes itself; once written they must survive every kill but a reset.
const std::pair<const char*, std::int32_t> kInts[] = {{"coins", 4321}, {"rank", 5}, {"skulls", 9}};
const std::pair<const char*, const char*> kTexts[] = {{"nick", "Survivor"}, {"weapon", "Axe"}};

class ProfileCrash : public ::testing::Test {
protected:
    void SetUp() override {
        file_ = dir_ / "profile.sqlite";
        oldVersion_ = "0.0.1";
        newVersion_ = Preferences::ApplicationVersion();
    }

    std::unique_ptr<SqliteStore> Open() {
        std::string error;
        auto store = SqliteStore::Open(file_, error);
        EXPECT_NE(store, nullptr) << error;
        return store;
    }

    // Everything the test acknowledges: its own values and the old catalogue to be merged.
    void Populate() {
        auto store = Open();
        ASSERT_TRUE(store);
        for (const auto& [key, value] : kInts)
            ASSERT_TRUE(store->SetInt(key, value));
        for (const auto& [key, value] : kTexts)
            ASSERT_TRUE(store->SetString(key, value));
        ASSERT_TRUE(store->SetString(K::CharactersData, CatalogueJson::Write(OldCharacters())));
        ASSERT_TRUE(store->SetString(K::WeaponsData, CatalogueJson::Write(OldWeapons())));
        ASSERT_TRUE(store->SetString(K::CharactersVersion, oldVersion_));
        ASSERT_TRUE(store->SetString(K::WeaponsVersion, oldVersion_));
    }

    enum class KillAt {
        Never,            // let it finish: the runs that measure how long a run writes
        AfterFirstWrite,  // at a random moment after its first write-ahead-log write
        Anywhere,         // at a random moment of its whole run
    };

    // Runs arena-brawl with `args` and kills it with SIGKILL as `when` says, at most `within`
    // after the moment it counts from. True when the child ended by itself with exit code 0 (it
    // acknowledged its work) before the kill.
    bool Run(const std::vector<std::string>& args, KillAt when, Clock::duration within) {
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        EXPECT_GE(watch, 0);
        inotify_add_watch(watch, dir_.path().c_str(), IN_MODIFY);
        std::vector<std::string> argStore{AB_APP_BINARY, "--profile", file_.string(), "--log-level",
                                          "off"};
        argStore.insert(argStore.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : argStore)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        const Clock::time_point started = Clock::now();
        const bool spawned =
            posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_TRUE(spawned);
        if (!spawned) return false;

        const double u = std::uniform_real_distribution<double>(0, 1)(rng_);
        Clock::time_point from = started;
        double fraction = u;
        if (when != KillAt::Anywhere) {
            WaitForLogWrite(watch, child);
            from = firstWrite_ = Clock::now();
            fraction = u * u;  // short delays are likelier: many land inside a write
        }
        const Clock::time_point killAt =
            when == KillAt::Never
                ? Clock::time_point::max()
                : from + std::chrono::duration_cast<Clock::duration>(within * fraction);
        while (Clock::now() < killAt && !Ended(child))
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ended_ = Clock::now();
        runTime_ = ended_ - started;
        close(watch);
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 0) << "the child failed on its own";
            ++finished_;
            return WEXITSTATUS(status) == 0;
        }
        ++killed_;
        return false;
    }

    // True once the child has ended (it stays waitable).
    static bool Ended(pid_t child) {
        siginfo_t info{};
        return waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
               info.si_pid == child;
    }

    // Returns once the child has written into the profile's write-ahead log (or has ended).
    void WaitForLogWrite(int watch, pid_t child) {
        const std::string wal = file_.filename().string() + "-wal";
        alignas(inotify_event) char buf[4096];
        const auto deadline = Clock::now() + std::chrono::milliseconds(kWatchTimeoutMs);
        while (Clock::now() < deadline) {
            pollfd p{watch, POLLIN, 0};
            if (poll(&p, 1, 5) > 0) {
                const ssize_t n = read(watch, buf, sizeof buf);
                for (ssize_t at = 0; at < n;) {
                    const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
                    if (e->len > 0 && wal == e->name) return;
                    at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
                }
            }
            if (Ended(child)) return;
        }
        ADD_FAILURE() << "the child never wrote its profile";
    }

    // SQLite's own check of the whole file, through a second connection.
    void CheckIntegrity() {
        {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr),
                      SQLITE_OK);
            sqlite3_stmt* stmt = nullptr;
            ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr),
                      SQLITE_OK);
            ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
            EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "ok");
            sqlite3_finalize(stmt);
            sqlite3_close(db);
        }
    }

    // After a merge run: the test's values untouched; each catalogue either the old one with
    // the old version, or the merged one (with either version: the version is written last).
    void CheckMerge(const KeyValueStore& store, bool acknowledged) {
        CheckOwnValues(store);
        CheckCatalogue(store, K::CharactersData, K::CharactersVersion, acknowledged,
                       &CatalogueJson::ReadCharacters, OldCharacters(), CharactersData::BuiltIn());
        CheckCatalogue(store, K::WeaponsData, K::WeaponsVersion, acknowledged,
                       &CatalogueJson::ReadWeapons, OldWeapons(), WeaponsData::BuiltIn());
    }

    template <typename Table, typename Read>
    void CheckCatalogue(const KeyValueStore& store, std::string_view dataKey,
                        std::string_view versionKey, bool acknowledged, Read read, const Table& old,
                        const Table& builtIn) {
        const auto text = store.FindString(dataKey);
        ASSERT_TRUE(text) << dataKey;
        const std::optional<Table> stored = read(*text);
        ASSERT_TRUE(stored) << dataKey << " is not a whole catalogue";
        const Table merged = CatalogueMerge::Merge(old, builtIn);
        const auto version = store.FindString(versionKey);
        ASSERT_TRUE(version == oldVersion_ || version == newVersion_) << versionKey;
        if (version == newVersion_ || acknowledged) {
            EXPECT_TRUE(*stored == merged) << dataKey;
        }
        if (acknowledged) {
            EXPECT_EQ(version, newVersion_) << versionKey;
        }
        if (!(*stored == merged)) {
            EXPECT_TRUE(*stored == old) << dataKey;
        }
        ++outcomes_[std::string(dataKey) + (*stored == merged ? " merged" : " old") +
                    (version == newVersion_ ? ", version new" : ", version old")];
    }

    void CheckOwnValues(const KeyValueStore& store) {
        for (const auto& [key, value] : kInts)
            EXPECT_EQ(store.FindInt(key), value) << key;
        for (const auto& [key, value] : kTexts)
            EXPECT_EQ(store.FindString(key), value) << key;
    }

    // After a reset run: every key gone (acknowledged, or the delete committed) or every key
    // as it was. Returns whether the profile is empty.
    bool CheckReset(const KeyValueStore& store, bool acknowledged) {
        ++outcomes_[store.Keys().empty() ? "reset done" : "reset not done"];
        if (store.Keys().empty()) return true;
        EXPECT_FALSE(acknowledged) << "a reset reported done left keys behind";
        CheckOwnValues(store);
        return false;
    }

    // The profile after a run: it still opens as ours (the write-ahead log as the child left
    // it), it is whole, and it holds what was acknowledged.
    void CheckAfter(bool resetting, bool acknowledged) {
        auto store = Open();
        ASSERT_TRUE(store) << "the profile no longer opens";
        CheckIntegrity();
        if (resetting)
            CheckReset(*store, acknowledged);
        else
            CheckMerge(*store, acknowledged);
    }

    test::TempDir dir_;
    std::filesystem::path file_;
    std::string oldVersion_, newVersion_;
    std::mt19937 rng_{static_cast<std::uint32_t>(EnvInt("AB_CRASH_SEED", kDefaultSeed))};
    Clock::time_point firstWrite_, ended_;  // of the last run
    Clock::duration runTime_{};
    int killed_ = 0, finished_ = 0;
    std::map<std::string, int> outcomes_;  // what the kills left, for the record
};

TEST_F(ProfileCrash, KillsDuringCatalogueMergesAndResetsLoseNothingAcknowledged) {
    const int kills = EnvInt("AB_CRASH_KILLS", kDefaultKills);
    const std::vector<std::string> merge{"catalogue", "--json"};
    const std::vector<std::string> reset{"profile", "reset", "--yes"};

    // One undisturbed run of each tells how long it runs and how long it writes.
    struct Span {
        Clock::duration run, writing;
    };
    Span spans[2];
    for (int r = 0; r < 2; ++r) {
        Populate();
        ASSERT_TRUE(Run(r == 0 ? merge : reset, KillAt::Never, {}));
        spans[r] = {runTime_, ended_ - firstWrite_};
        CheckAfter(r == 1, true);
    }
    EXPECT_TRUE(Open()->Keys().empty());
    killed_ = finished_ = 0;
    outcomes_.clear();

    for (int i = 0; i < kills; ++i) {
        SCOPED_TRACE("kill " + std::to_string(i));
        const bool resetting = i % 2 == 1;
        const bool anywhere = i % 4 >= 2;  // both kinds of run, both kinds of moment
        const Span& span = spans[resetting ? 1 : 0];
        Populate();
        const bool acknowledged =
            Run(resetting ? reset : merge, anywhere ? KillAt::Anywhere : KillAt::AfterFirstWrite,
                anywhere ? span.run : span.writing);
        CheckAfter(resetting, acknowledged);
        if (HasFailure()) break;
    }
    RecordProperty("killed", killed_);
    RecordProperty("finished", finished_);
    std::printf("%d kills mid-run, %d runs finished before their kill; states left:\n", killed_,
                finished_);
    for (const auto& [outcome, count] : outcomes_)
        std::printf("  %s: %d\n", outcome.c_str(), count);
    EXPECT_GT(killed_, 0) << "no kill landed before its run ended";
}

}  // namespace
}  // namespace ab
