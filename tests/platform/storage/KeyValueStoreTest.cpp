/*
 * Holds the key-value stores to one contract: what a write, a read of either kind and a batch must
 * do. The parameterized tests reach the store only through its base class and run once in memory
 * and once on an SQLite file. A WriteBatch opens a batch on the store when built, and writes then
 * go through the store itself until the batch commits, is cancelled or leaves scope. The last
 * tests use the memory store's switch for failing writes.
 */
#include <gtest/gtest.h>

#include "platform/storage/MemoryStore.h"
#include "platform/storage/SqliteStore.h"
#include "platform/storage/WriteBatch.h"
#include "support/TempDir.h"

namespace ab {
namespace {

// The same contract for both stores.
class StoreContract : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (GetParam() == "memory") {
            store_ = std::make_unique<MemoryStore>();
        } else {
            std::string error;
            store_ = SqliteStore::Open(dir_ / "profile.sqlite", error);
            // A fatal failure in SetUp makes the framework skip the test body, so no test
            // dereferences a null store.
            ASSERT_NE(store_, nullptr) << error;
        }
    }
    // Declared before the store and so destroyed after it: the database is closed while its folder
    // still exists.
    test::TempDir dir_;
    std::unique_ptr<KeyValueStore> store_;
};

TEST_P(StoreContract, IntsAndStringsKeepTheirKind) {
    KeyValueStore& s = *store_;
    EXPECT_FALSE(s.HasKey("coins"));
    EXPECT_EQ(s.GetInt("coins", 7), 7);
    // The smallest 32-bit int, written as a difference because 2147483648 does not fit an int
    // literal.
    ASSERT_TRUE(s.SetInt("coins", -2147483647 - 1));
    EXPECT_EQ(s.FindInt("coins"), -2147483647 - 1);
    EXPECT_EQ(s.TypeOf("coins"), KeyValueStore::ValueType::Int);
    EXPECT_EQ(s.FindString("coins"), std::nullopt) << "the other kind reads as missing";
    EXPECT_EQ(s.GetString("coins", "x"), "x");

    // The explicit length carries the text past the zero byte; built from the pointer alone, the
    // string would end there.
    const std::string text = std::string("Ünïcode ✓ \"quoted\" and a \0 byte", 34);
    ASSERT_TRUE(s.SetString("nick", text));
    EXPECT_EQ(s.FindString("nick"), text);
    ASSERT_TRUE(s.SetString("nick", ""));
    EXPECT_EQ(s.FindString("nick"), "") << "an empty string is a value";
    EXPECT_TRUE(s.HasKey("nick"));

    ASSERT_TRUE(s.SetString("coins", "now a string"));  // a write replaces the kind
    EXPECT_EQ(s.TypeOf("coins"), KeyValueStore::ValueType::String);
    EXPECT_EQ(s.FindInt("coins"), std::nullopt);

    EXPECT_EQ(s.Keys(), (std::vector<std::string>{"coins", "nick"}));
    ASSERT_TRUE(s.DeleteKey("coins"));
    // Deleting a missing key counts as success, so callers need not check for it first.
    ASSERT_TRUE(s.DeleteKey("never-there"));
    EXPECT_EQ(s.Keys(), (std::vector<std::string>{"nick"}));
    ASSERT_TRUE(s.DeleteAll());
    EXPECT_TRUE(s.Keys().empty());
}

TEST_P(StoreContract, ABatchLandsWholeOrNotAtAll) {
    KeyValueStore& s = *store_;
    ASSERT_TRUE(s.SetInt("coins", 10));
    ASSERT_TRUE(s.SetString("nick", "Ann"));
    {
        // The block ends the batch's life before the checks, so its destructor has run as well as
        // Cancel.
        WriteBatch batch(s);
        ASSERT_TRUE(batch.active());
        EXPECT_TRUE(s.InBatch());
        ASSERT_TRUE(s.SetInt("coins", 47));
        ASSERT_TRUE(s.SetInt("rank", 2));
        ASSERT_TRUE(s.DeleteKey("nick"));
        EXPECT_EQ(s.FindInt("coins"), 47) << "reads inside the batch see its writes";
        EXPECT_FALSE(s.HasKey("nick"));
        batch.Cancel();
    }
    EXPECT_FALSE(s.InBatch());
    EXPECT_EQ(s.FindInt("coins"), 10);
    EXPECT_FALSE(s.HasKey("rank"));
    EXPECT_EQ(s.FindString("nick"), "Ann");

    {
        WriteBatch batch(s);
        ASSERT_TRUE(s.SetInt("coins", 47));
        // The batch changes the kind of the key too, and cancelling has to bring back the int 10,
        // not just a value.
        ASSERT_TRUE(s.SetString("coins", "now text"));
        ASSERT_TRUE(s.SetInt("rank", 2));
    }  // gone without Commit: cancelled
    EXPECT_EQ(s.FindInt("coins"), 10);
    EXPECT_FALSE(s.HasKey("rank"));

    WriteBatch batch(s);
    ASSERT_TRUE(s.SetInt("coins", 47));
    ASSERT_TRUE(s.SetInt("rank", 2));
    ASSERT_TRUE(batch.Commit());
    EXPECT_FALSE(batch.active());
    EXPECT_FALSE(batch.Commit()) << "a batch commits once";
    EXPECT_EQ(s.FindInt("coins"), 47);
    EXPECT_EQ(s.FindInt("rank"), 2);
    ASSERT_TRUE(s.SetInt("coins", 48)) << "single writes work again after the batch";
    EXPECT_EQ(s.FindInt("coins"), 48);
}

TEST_P(StoreContract, NestedBatchesJoinTheOutermost) {
    KeyValueStore& s = *store_;
    {
        WriteBatch outer(s);
        ASSERT_TRUE(s.SetInt("coins", 1));
        {
            // Two levels are open from here on. The inner commit leaves the store in its batch,
            // and nothing is final until the outer one commits.
            WriteBatch inner(s);
            ASSERT_TRUE(s.SetInt("rank", 1));
            EXPECT_TRUE(inner.Commit()) << "the inner commit only ends its level";
        }
        EXPECT_TRUE(s.InBatch());
        ASSERT_TRUE(outer.Commit());
    }
    EXPECT_EQ(s.FindInt("coins"), 1);
    EXPECT_EQ(s.FindInt("rank"), 1);

    WriteBatch outer(s);
    ASSERT_TRUE(s.SetInt("coins", 2));
    {
        WriteBatch inner(s);
        ASSERT_TRUE(s.SetInt("rank", 2));
    }  // the inner batch gives up: the whole batch is doomed
    // Writes into a doomed batch still report success. The failure shows only at the outer Commit,
    // which puts back the values from before it: 1, 1 and no skulls.
    ASSERT_TRUE(s.SetInt("skulls", 2));
    EXPECT_FALSE(outer.Commit());
    EXPECT_EQ(s.FindInt("coins"), 1);
    EXPECT_EQ(s.FindInt("rank"), 1);
    EXPECT_FALSE(s.HasKey("skulls"));
}

// The values become the std::string that SetUp compares; one other than "memory" opens an SQLite
// store.
INSTANTIATE_TEST_SUITE_P(Stores, StoreContract, ::testing::Values("memory", "sqlite"));

TEST(MemoryStore, AFailedWriteInsideABatchKeepsNoneOfIt) {
    MemoryStore s;
    s.SetInt("coins", 10);
    WriteBatch batch(s);
    ASSERT_TRUE(s.SetInt("coins", 20));
    s.SetFailWrites(true);
    EXPECT_FALSE(s.SetInt("rank", 1));
    // Writes work again before the commit, so its failure comes from the one write that was
    // refused earlier, although the caller went on.
    s.SetFailWrites(false);
    ASSERT_TRUE(s.SetInt("skulls", 1));
    EXPECT_FALSE(batch.Commit());
    EXPECT_EQ(s.GetInt("coins"), 10);
    EXPECT_FALSE(s.HasKey("skulls"));
}

TEST(MemoryStore, FailedWritesReportFalseAndKeepTheValue) {
    MemoryStore s;
    s.SetInt("coins", 10);
    s.SetFailWrites(true);
    EXPECT_FALSE(s.SetInt("coins", 20));
    EXPECT_EQ(s.GetInt("coins"), 10);
}

}  // namespace
}  // namespace ab
