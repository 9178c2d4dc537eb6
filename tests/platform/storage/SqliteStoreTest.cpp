#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/storage/SqliteStore.h"
#include "platform/storage/WriteBatch.h"
#include "support/FileText.h"
#include "support/KilledChild.h"
#include "support/TempDir.h"

namespace ab {
namespace {

TEST(SqliteStore, ValuesSurviveReopening) {
    test::TempDir dir;
    const auto file = dir / "nested" / "profile.sqlite";
    std::string error;
    {
        auto store = SqliteStore::Open(file, error);
        ASSERT_NE(store, nullptr) << error;
        store->SetInt("soft_currency", 1250);
        store->SetString("nick", "Brawler");
    }
    auto again = SqliteStore::Open(file, error);
    ASSERT_NE(again, nullptr) << error;
    EXPECT_EQ(again->FindInt("soft_currency"), 1250);
    EXPECT_EQ(again->FindString("nick"), "Brawler");
}

TEST(SqliteStore, ForeignFilesAreRefusedAndLeftUntouched) {
    test::TempDir dir;
    const auto text = dir / "notes.sqlite";
    std::ofstream(text) << "this is not a database, just some notes\n";
    const auto foreignDb = dir / "other.sqlite";
    {
        sqlite3* db = nullptr;
        sqlite3_open(foreignDb.c_str(), &db);
        sqlite3_exec(db, "CREATE TABLE accounts(id INTEGER); INSERT INTO accounts VALUES(1);",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    for (const auto& file : {text, foreignDb}) {
        const std::string before = test::ReadFileText(file);
        std::string error;
        EXPECT_EQ(SqliteStore::Open(file, error), nullptr);
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        EXPECT_EQ(test::ReadFileText(file), before)
            << "nothing in " << file << " may be overwritten";
    }
    std::string error;
    EXPECT_EQ(SqliteStore::Open(dir.path(), error), nullptr);
    EXPECT_NE(error.find("folder"), std::string::npos) << error;
    std::ofstream(dir / "blocker") << "x";
    EXPECT_EQ(SqliteStore::Open(dir / "blocker" / "profile.sqlite", error), nullptr);
    EXPECT_NE(error.find("blocker"), std::string::npos) << error;
}

// Values the game never writes (an integer beyond 32 bits, a kind the store does not know)
// read as missing, with one warning for each key, rather than as 0 or an empty text.
TEST(SqliteStore, StoredValuesOutsideWhatTheGameWritesReadAsMissing) {
    test::TempDir dir;
    const auto file = dir / "profile.sqlite";
    {
        std::string error;
        auto store = SqliteStore::Open(file, error);
        ASSERT_NE(store, nullptr) << error;
        store->SetInt("coins", 5);
    }
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db,
                               "INSERT INTO kv VALUES('big', 1, 1099511627776, NULL),"
                               "('low', 1, -2147483649, NULL), ('odd', 7, NULL, 'x'),"
                               "('void', 2, NULL, NULL), ('word', 1, 'ten', NULL)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    std::string error;
    auto store = SqliteStore::Open(file, error);
    ASSERT_NE(store, nullptr) << error;
    LogCapture log;
    for (const char* key : {"big", "low", "odd", "void", "word"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(store->FindInt(key), std::nullopt);
        EXPECT_EQ(store->FindString(key), std::nullopt);
        EXPECT_EQ(store->TypeOf(key), KeyValueStore::ValueType::None);
        EXPECT_EQ(store->GetInt(key, 7), 7);
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 5) << "one warning per key";
    EXPECT_TRUE(log.Contains("'big' holds an integer beyond 32 bits; reading it as missing"));
    EXPECT_TRUE(log.Contains("'odd' holds a value of an unknown kind"));
    EXPECT_EQ(store->FindInt("coins"), 5);
    EXPECT_EQ(store->Keys().size(), 6u) << "still listed, as stored";
}

// A child process writes a burst of keys and reports each write that returned; the parent kills
// it mid-burst. Every reported write must be in the database, which must open normally.
TEST(SqliteStore, AKilledWriterLosesNoReturnedWrite) {
    test::TempDir dir;
    const auto file = dir / "profile.sqlite";
    const test::KilledRun run = test::RunKilled(
        [&](int fd) {
            std::string error;
            auto store = SqliteStore::Open(file, error);
            if (!store) _exit(2);
            for (int i = 0;; ++i) {
                if (!store->SetInt("k" + std::to_string(i), i)) _exit(3);
                if (!test::Ack(fd, i)) _exit(4);
            }
        },
        301);
    ASSERT_TRUE(run.killed) << "the writer must have been killed mid-burst, not exit "
                            << run.exitCode;
    ASSERT_GE(run.acks.size(), 301u);

    std::string error;
    auto store = SqliteStore::Open(file, error);
    ASSERT_NE(store, nullptr) << error;
    for (int i : run.acks)
        ASSERT_EQ(store->FindInt("k" + std::to_string(i)), i) << i;
}

// A child process keeps storing two keys that always change together, one batch per pair; the
// parent kills it at many moments. After every kill the file opens and the pair matches: no
// batch is ever half stored, and every batch the child saw committed is there.
TEST(SqliteStore, AKilledBatchIsStoredWholeOrNotAtAll) {
    test::TempDir dir;
    const auto file = dir / "profile.sqlite";
    int committed = -1;
    for (int round = 0; round < 12; ++round) {
        // Let it commit a few batches, then kill it at a moment that moves from round to round.
        const test::KilledRun run = test::RunKilled(
            [&](int fd) {
                std::string error;
                auto store = SqliteStore::Open(file, error);
                if (!store) _exit(2);
                for (int i = store->GetInt("a") + 1;; ++i) {
                    WriteBatch batch(*store);
                    if (!batch.active()) _exit(3);
                    store->SetInt("a", i);
                    for (int k = 0; k < 8; ++k)  // a longer batch: more moments to be killed in
                        store->SetString("filler" + std::to_string(k), std::to_string(i));
                    store->SetInt("b", i);
                    if (!batch.Commit()) _exit(4);
                    if (!test::Ack(fd, i)) _exit(5);
                }
            },
            3 + round * 7, static_cast<unsigned>(round * 37));
        ASSERT_TRUE(run.killed) << "round " << round << " exit " << run.exitCode;
        if (!run.acks.empty()) committed = run.acks.back();

        std::string error;
        auto store = SqliteStore::Open(file, error);
        ASSERT_NE(store, nullptr) << error;
        const int a = store->GetInt("a"), b = store->GetInt("b");
        ASSERT_EQ(a, b) << "round " << round << ": a batch was stored by halves";
        ASSERT_GE(a, committed) << "round " << round << ": a committed batch was lost";
        for (int k = 0; k < 8; ++k)
            ASSERT_EQ(store->GetString("filler" + std::to_string(k)), std::to_string(a));
    }
}

// The browser saves the profile to its storage after each transaction: the listener hears of
// every one that reached the file, and of nothing else.
TEST(SqliteStore, TheCommitListenerHearsOfEveryStoredTransactionOnly) {
    test::TempDir dir;
    std::string error;
    auto store = SqliteStore::Open(dir / "profile.sqlite", error);
    ASSERT_NE(store, nullptr) << error;
    int commits = 0;
    store->SetCommitListener([&] { ++commits; });

    store->SetInt("coins", 10);
    EXPECT_EQ(commits, 1) << "a single write is a transaction";
    {
        WriteBatch batch(*store);
        store->SetInt("coins", 20);
        store->SetInt("rank", 2);
        EXPECT_EQ(commits, 1) << "nothing is stored before the commit";
        EXPECT_TRUE(batch.Commit());
    }
    EXPECT_EQ(commits, 2) << "a batch is one transaction";
    {
        WriteBatch cancelled(*store);
        store->SetInt("coins", 30);
    }
    EXPECT_EQ(commits, 2) << "a cancelled batch stores nothing";
    EXPECT_EQ(store->FindInt("coins"), 20);

    store->SetCommitListener(nullptr);
    store->SetString("nick", "Brawler");
    EXPECT_EQ(commits, 2);
    EXPECT_EQ(store->FindString("nick"), "Brawler");
}

}  // namespace
}  // namespace ab
