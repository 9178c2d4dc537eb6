#include <algorithm>
#include <atomic>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/WorkerPool.h"

namespace ab {
namespace {

// Many batches of varied sizes, back to back as the crowd's phases come: every item runs exactly
// once, on a worker the pool has, and a batch sees everything the batch before it wrote.
TEST(WorkerPool, EveryItemRunsOnceAndBatchesFollowEachOther) {
    for (const int threads : {1, 2, 3, 4, 8}) {
        SCOPED_TRACE(threads);
        WorkerPool pool(threads);
        EXPECT_EQ(pool.threads(), WorkerPool::ThreadsBuiltIn() ? threads : 1);
        std::vector<int> value(300, 0);
        std::vector<int> runs(300, 0);
        std::atomic<int> badWorker{0};
        for (int batch = 0; batch < 400; ++batch) {
            const int count = 1 + (batch * 37) % 300;
            // Each item reads its neighbour's value from the batch before: a batch that began
            // before the last one ended, or an item run twice, shows in the sums.
            std::vector<int> before = value;
            pool.ForEach(count, [&](int item, int worker) {
                if (worker < 0 || worker >= pool.threads()) badWorker.fetch_add(1);
                ++runs[static_cast<size_t>(item)];
                value[static_cast<size_t>(item)] =
                    before[static_cast<size_t>((item + 1) % count)] + 1;
            });
            for (int i = 0; i < count; ++i)
                ASSERT_EQ(value[static_cast<size_t>(i)],
                          before[static_cast<size_t>((i + 1) % count)] + 1)
                    << "batch " << batch << " item " << i;
        }
        std::vector<int> expected(300, 0);
        for (int batch = 0; batch < 400; ++batch)
            for (int i = 0; i < 1 + (batch * 37) % 300; ++i)
                ++expected[static_cast<size_t>(i)];
        EXPECT_EQ(runs, expected);
        EXPECT_EQ(badWorker.load(), 0);
    }
}

// Tiny batches back to back: the caller often ends a batch before a worker that saw it has
// looked for an item. Such a worker must take no item of the next batch with the job it holds
// (it would run the old batch's job, whose frame is gone), and the caller must not wait for it.
TEST(WorkerPool, AWorkerLateToABatchTakesNothingOfTheNext) {
    WorkerPool pool(4);
    constexpr int kBatches = 20000, kItems = 3;
    std::vector<int> ranFor(static_cast<size_t>(kBatches * kItems), -1);
    std::atomic<int> twice{0};
    for (int batch = 0; batch < kBatches; ++batch) {
        const int id = batch;  // what this batch's job knows; a stale job writes its own id
        pool.ForEach(kItems, [&ranFor, &twice, id](int item, int) {
            int& slot = ranFor[static_cast<size_t>(id * kItems + item)];
            if (slot != -1) twice.fetch_add(1);
            slot = id;
        });
    }
    EXPECT_EQ(twice.load(), 0);
    for (int i = 0; i < kBatches * kItems; ++i)
        ASSERT_EQ(ranFor[static_cast<size_t>(i)], i / kItems) << "item " << i;
}

TEST(WorkerPool, OneThreadRunsTheItemsInOrderOnTheCaller) {
    WorkerPool pool(1);
    std::vector<int> order;
    pool.ForEach(5, [&](int item, int worker) {
        EXPECT_EQ(worker, 0);
        order.push_back(item);
    });
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    pool.ForEach(0, [&](int, int) { ADD_FAILURE() << "an empty batch runs nothing"; });
}

// Each worker's own scratch (indexed by the worker argument) is never shared with another
// worker at the same time: the crowd gives each worker its own navigation query this way.
TEST(WorkerPool, AWorkersScratchIsItsOwn) {
    WorkerPool pool(4);
    std::vector<std::atomic<int>> busy(static_cast<size_t>(pool.threads()));
    std::atomic<int> overlaps{0};
    for (int batch = 0; batch < 200; ++batch)
        pool.ForEach(64, [&](int, int worker) {
            if (busy[static_cast<size_t>(worker)].fetch_add(1) != 0) overlaps.fetch_add(1);
            volatile int spin = 0;
            for (int i = 0; i < 200; ++i)
                spin = spin + i;
            busy[static_cast<size_t>(worker)].fetch_sub(1);
        });
    EXPECT_EQ(overlaps.load(), 0);
}

TEST(WorkerPool, SizesAreKeptInBounds) {
    EXPECT_EQ(WorkerPool(0).threads(), 1);
    EXPECT_EQ(WorkerPool(-3).threads(), 1);
    EXPECT_EQ(WorkerPool(1000).threads(),
              WorkerPool::ThreadsBuiltIn() ? WorkerPool::kMaxThreads : 1);
    const int byDefault = WorkerPool::DefaultThreads();
    EXPECT_GE(byDefault, 1);
    EXPECT_LE(byDefault, WorkerPool::kDefaultCap);

    WorkerPool::SetSharedThreads(3);
    EXPECT_EQ(WorkerPool::Shared().threads(), WorkerPool::ThreadsBuiltIn() ? 3 : 1);
    WorkerPool::SetSharedThreads(0);  // back to the default
    EXPECT_EQ(WorkerPool::Shared().threads(), byDefault);
}

}  // namespace
}  // namespace ab
