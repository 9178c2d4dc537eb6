// Opening the profile: what is refused, and that a refused file is left byte for byte as it
// was, together with the journal or write-ahead log beside it.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/storage/SqliteStore.h"
#include "support/FileText.h"
#include "support/TempDir.h"

namespace ab {
namespace {

// Runs `sql` on `file` in a child process that then ends without closing the database, as a
// crashed program would: an open transaction leaves a hot journal, committed WAL frames stay
// unflushed.
void RunAndAbandon(const std::filesystem::path& file, const std::string& sql) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        sqlite3* db = nullptr;
        if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) _exit(2);
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) _exit(3);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

// Files beside a database, with their bytes.
struct Snapshot {
    std::vector<std::pair<std::string, std::string>> files;
    explicit Snapshot(const std::filesystem::path& db) {
        for (const char* suffix : {"", "-journal", "-wal"}) {
            const std::filesystem::path p = db.string() + suffix;
            if (std::filesystem::exists(p)) files.emplace_back(p.string(), test::ReadFileText(p));
        }
    }
    bool operator==(const Snapshot&) const = default;
};

const char* const kFillRows =
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) ";

TEST(SqliteStoreOpening, AForeignDatabaseWithAnUnfinishedWriteIsNotTouched) {
    test::TempDir dir;
    const auto journaled = dir / "journaled.db";
    RunAndAbandon(journaled, std::string("CREATE TABLE notes(id INTEGER, body TEXT);") + kFillRows +
                                 "INSERT INTO notes SELECT i, hex(randomblob(64)) FROM n;");
    // A transaction bigger than the page cache spills into the file, keeping the old pages in
    // a journal that SQLite would play back on the next open.
    RunAndAbandon(journaled, std::string("PRAGMA cache_size=1; BEGIN;") + kFillRows +
                                 "INSERT INTO notes SELECT i, hex(randomblob(64)) FROM n;");
    ASSERT_TRUE(std::filesystem::exists(journaled.string() + "-journal"));

    // Committed frames left in a write-ahead log: the tables exist only there, the file itself
    // still holds an empty first page, and closing would checkpoint them into it.
    const auto logged = dir / "logged.db";
    RunAndAbandon(logged, std::string("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                                      "CREATE TABLE scores(v INTEGER);") +
                              kFillRows + "INSERT INTO scores SELECT i FROM n;");
    ASSERT_TRUE(std::filesystem::exists(logged.string() + "-wal"));

    // An application id of its own, in the log only.
    const auto marked = dir / "marked.db";
    RunAndAbandon(marked,
                  "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                  "PRAGMA application_id=1234; CREATE TABLE t(x);");

    for (const auto& file : {journaled, logged, marked}) {
        SCOPED_TRACE(file.string());
        const Snapshot before(file);
        std::string error;
        EXPECT_EQ(SqliteStore::Open(file, error), nullptr);
        EXPECT_NE(error.find("it is not an Arena Brawl profile"), std::string::npos) << error;
        EXPECT_EQ(Snapshot(file), before) << "nothing of it may change";
    }
}

// The start of a rollback journal that restores `pages` pages of the database on playback.
std::string JournalHeader(std::uint32_t pages) {
    std::string h = "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7";  // the journal magic
    for (std::uint32_t word : {0u, 0u, pages, 512u, 4096u})
        for (int shift = 24; shift >= 0; shift -= 8)
            h += static_cast<char>((word >> shift) & 0xFF);
    return h + std::string(512 - h.size(), '\0');
}

// A database without tables is ours to set up, unless a journal beside it would restore pages
// of someone's earlier content (a program that crashed while emptying it). A journal that
// restores nothing is what a new database killed during its very first write leaves.
TEST(SqliteStoreOpening, AnEmptyDatabaseWithAJournalIsTakenOnlyWhenTheJournalRestoresNothing) {
    test::TempDir dir;
    for (const std::uint32_t pages : {3u, 0u}) {
        const auto file = dir / ("empty" + std::to_string(pages) + ".db");
        RunAndAbandon(file, "PRAGMA user_version=7;");  // one page, no tables, no id
        std::ofstream(file.string() + "-journal", std::ios::binary) << JournalHeader(pages);
        const Snapshot before(file);
        std::string error;
        auto store = SqliteStore::Open(file, error);
        if (pages > 0) {
            EXPECT_EQ(store, nullptr);
            EXPECT_NE(error.find("unfinished write in the journal beside it"), std::string::npos)
                << error;
            EXPECT_EQ(Snapshot(file), before);
        } else {
            ASSERT_NE(store, nullptr) << error;
            EXPECT_TRUE(store->SetInt("coins", 3));
        }
    }
}

// A profile whose last writer was killed keeps its newest values in the log; its first page in
// the file may not even carry our id yet. It is ours, and opens with every value.
TEST(SqliteStoreOpening, OurProfileWithUnflushedLogFramesOpens) {
    test::TempDir dir;
    const auto file = dir / "profile.sqlite";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string error;
        auto store = SqliteStore::Open(file, error);
        if (!store || !store->SetInt("coins", 1250) || !store->SetString("nick", "Brawler"))
            _exit(2);
        _exit(0);  // no close: no checkpoint
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(std::filesystem::exists(file.string() + "-wal"));
    std::string error;
    auto store = SqliteStore::Open(file, error);
    ASSERT_NE(store, nullptr) << error;
    EXPECT_EQ(store->FindInt("coins"), 1250);
    EXPECT_EQ(store->FindString("nick"), "Brawler");
}

TEST(SqliteStoreOpening, AnEmptyNameIsRefused) {
    std::string error;
    EXPECT_EQ(SqliteStore::Open("", error), nullptr);
    EXPECT_EQ(error, "cannot open the profile: the file name is empty");
}

// Runs `check` as a user without special rights (permission bits do not bind root) and returns
// what it reports.
std::string AsPlainUser(const std::function<std::string()>& check) {
    if (geteuid() != 0) return check();
    int out[2];
    if (pipe(out) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(out[0]);
        constexpr uid_t kNobody = 65534;
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
        const std::string report = check();
        if (write(out[1], report.data(), report.size()) < 0) _exit(3);
        _exit(0);
    }
    close(out[1]);
    std::string report;
    char buf[512];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;)
        report.append(buf, static_cast<size_t>(n));
    close(out[0]);
    waitpid(child, nullptr, 0);
    return report;
}

TEST(SqliteStoreOpening, AReadOnlyProfileOrFolderSaysSo) {
    test::TempDir dir;
    const auto file = dir / "profile.sqlite";
    {
        std::string error;
        ASSERT_NE(SqliteStore::Open(file, error), nullptr) << error;
    }
    const auto open = [](const std::filesystem::path& f) {
        return [f] {
            std::string error;
            return SqliteStore::Open(f, error) ? std::string("opened") : error;
        };
    };
    const std::string before = test::ReadFileText(file);
    chmod(dir.path().c_str(), 0777);
    // Run as root inside a private root folder (a chroot made with mode 0700), the plain user
    // cannot even reach the test's folder, so what it reports would say nothing about the store.
    const std::string reach = AsPlainUser([&dir] {
        return access(dir.path().c_str(), W_OK | X_OK) == 0 ? std::string("reachable")
                                                            : std::string("out of reach");
    });
    if (reach != "reachable")
        GTEST_SKIP() << "an unprivileged user cannot reach " << dir.path() << " here";
    chmod(file.c_str(), 0444);
    EXPECT_EQ(AsPlainUser(open(file)),
              "cannot open the profile " + file.string() + ": it is read-only");
    chmod(file.c_str(), 0666);
    chmod(dir.path().c_str(), 0555);
    const std::string folderMessage = "its folder " + dir.path().string() + " is read-only";
    EXPECT_NE(AsPlainUser(open(file)).find(folderMessage), std::string::npos);
    EXPECT_NE(AsPlainUser(open(dir / "new.sqlite")).find(folderMessage), std::string::npos);
    chmod(dir.path().c_str(), 0700);
    EXPECT_EQ(test::ReadFileText(file), before);
}

// What only reads opens a profile it may not write: a read-only file, or a file in a read-only
// folder (where SQLite cannot make the index of the write-ahead log), and leaves it as it was.
TEST(SqliteStoreOpening, AReadOnlyProfileOpensForReading) {
    test::TempDir dir;
    const auto file = dir / "profile.sqlite";
    {
        std::string error;
        auto store = SqliteStore::Open(file, error);
        ASSERT_NE(store, nullptr) << error;
        ASSERT_TRUE(store->SetInt("coins", 1234));
    }
    chmod(dir.path().c_str(), 0777);
    if (AsPlainUser([&dir] {
            return access(dir.path().c_str(), W_OK) == 0 ? "reachable" : "no";
        }) != "reachable")
        GTEST_SKIP() << "an unprivileged user cannot reach " << dir.path() << " here";
    const std::string before = test::ReadFileText(file);
    const auto read = [&file] {
        std::string error;
        auto store = SqliteStore::Open(file, error, SqliteStore::Access::ReadOnly);
        return store ? std::to_string(store->GetInt("coins")) : error;
    };
    struct Case {
        const char* what;
        mode_t file, folder;
    };
    for (const Case c :
         {Case{"a read-only file", 0444, 0777}, Case{"a read-only folder", 0666, 0555}}) {
        SCOPED_TRACE(c.what);
        chmod(file.c_str(), c.file);
        chmod(dir.path().c_str(), c.folder);
        EXPECT_EQ(AsPlainUser(read), "1234");
        chmod(dir.path().c_str(), 0777);
    }
    chmod(dir.path().c_str(), 0700);
    EXPECT_EQ(test::ReadFileText(file), before);
    std::string error;
    EXPECT_EQ(SqliteStore::Open(dir / "none.sqlite", error, SqliteStore::Access::ReadOnly),
              nullptr);
    EXPECT_NE(error.find("there is no such file"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(dir / "none.sqlite")) << "reading creates nothing";
}

// Three copies of the game started at the same moment on a data folder without a profile: each
// opens the one profile and writes to it, a hundred times over. None may take another's
// half-made profile for someone else's database, or fail to set it up.
TEST(SqliteStoreOpening, ThreeCopiesCreatingOneProfileAtOnceAllOpenIt) {
    constexpr int kCopies = 3;
    constexpr int kRounds = 100;
    test::TempDir dir;
    for (int round = 0; round < kRounds; ++round) {
        const auto file = dir / ("round" + std::to_string(round)) / "profile.sqlite";
        int gate[2];
        int report[2];
        ASSERT_EQ(pipe(gate), 0);
        ASSERT_EQ(pipe(report), 0);
        std::vector<pid_t> children;
        for (int copy = 0; copy < kCopies; ++copy) {
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                close(gate[1]);
                close(report[0]);
                char go = 0;
                if (read(gate[0], &go, 1) < 0) _exit(4);  // all start when the gate opens
                std::string error;
                auto store = SqliteStore::Open(file, error);
                if (store && !store->SetInt("copy" + std::to_string(copy), copy))
                    error = "the write failed";
                if (!store || !error.empty()) {
                    error += "\n";
                    if (write(report[1], error.data(), error.size()) < 0) _exit(5);
                    _exit(1);
                }
                _exit(0);
            }
            children.push_back(child);
        }
        close(gate[0]);
        close(report[1]);
        close(gate[1]);  // the gate opens: every copy starts at once
        std::string errors;
        char buf[512];
        for (ssize_t n; (n = read(report[0], buf, sizeof buf)) > 0;)
            errors.append(buf, static_cast<size_t>(n));
        close(report[0]);
        int failed = 0;
        for (pid_t child : children) {
            int status = 0;
            waitpid(child, &status, 0);
            failed += !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        ASSERT_EQ(failed, 0) << "round " << round << ": " << errors;
        std::string error;
        auto store = SqliteStore::Open(file, error);
        ASSERT_NE(store, nullptr) << error;
        EXPECT_EQ(store->Keys().size(), static_cast<size_t>(kCopies)) << "round " << round;
    }
}

}  // namespace
}  // namespace ab
