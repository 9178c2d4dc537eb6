// The threaded pool (AB_WORKER_THREADS on); WorkerPoolSerial.cpp is the build without threads.
#include "platform/core/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace ab {

namespace {

using SteadyClock = std::chrono::steady_clock;

// How long an idle worker polls for the next batch before it sleeps: the crowd's phases follow
// each other within a few microseconds, the next frame's first one comes much later.
constexpr auto kIdleSpin = std::chrono::microseconds(50);
constexpr int kPollsPerClockRead = 64;
// The caller waiting for the last items polls this many times before it starts yielding.
constexpr int kWaitPollsBeforeYield = 4096;

void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

int Hardware() {
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

}  // namespace

struct WorkerPool::Workers {
    struct Job {
        Call call = nullptr;
        void* context = nullptr;
        int count = 0;
    };

    std::mutex m;
    std::condition_variable wake;
    // Guarded by m: the batch on offer, its number, whether it still takes workers, the sleepers.
    Job job;
    unsigned batch = 0;
    bool open = false;
    bool stop = false;
    int sleepers = 0;
    // The batch number as workers poll it without the lock.
    std::atomic<unsigned> published{0};
    // The next item to claim (low half) of which batch (high half): a worker that took a batch
    // late, after its last item was done, finds another batch's number there and claims
    // nothing, so the caller never waits for a worker that holds no item (one the system has
    // put aside at the wrong moment would stall the frame by milliseconds).
    std::atomic<std::uint64_t> next{0};
    std::atomic<int> done{0};  // items finished
    bool spin = true;          // false with more threads than cores
    std::vector<std::thread> threads;

    static std::uint64_t Claim(unsigned batchNumber, int item) {
        return (std::uint64_t{batchNumber} << 32) | static_cast<std::uint32_t>(item);
    }

    void Drain(const Job& j, unsigned batchNumber, int worker) {
        std::uint64_t at = next.load(std::memory_order_acquire);
        for (;;) {
            if (static_cast<unsigned>(at >> 32) != batchNumber) return;  // another batch's
            const int item = static_cast<int>(at & 0xFFFFFFFFu);
            if (item >= j.count) return;
            if (!next.compare_exchange_weak(at, at + 1, std::memory_order_acq_rel,
                                            std::memory_order_acquire))
                continue;  // `at` now holds what another thread left
            j.call(j.context, item, worker);
            done.fetch_add(1, std::memory_order_release);
            at = next.load(std::memory_order_acquire);
        }
    }

    // Polls for a batch after `seen` for a short while (not at all without cores to spare).
    void Spin(unsigned seen) {
        if (!spin) return;
        const auto until = SteadyClock::now() + kIdleSpin;
        for (int polls = 1; published.load(std::memory_order_acquire) == seen; ++polls) {
            CpuRelax();
            if (polls % kPollsPerClockRead == 0 && SteadyClock::now() >= until) return;
        }
    }

    void Loop(int worker) {
        unsigned seen = 0;
        for (;;) {
            Spin(seen);
            Job j;
            {
                std::unique_lock lock(m);
                ++sleepers;
                wake.wait(lock, [&] { return batch != seen || stop; });
                --sleepers;
                if (stop) return;
                seen = batch;
                if (!open) continue;  // over already: its caller has all the items done
                j = job;
            }
            Drain(j, seen, worker);
        }
    }

    void Run(int count, Call call, void* context) {
        {
            std::lock_guard lock(m);
            job = Job{call, context, count};
            ++batch;
            done.store(0, std::memory_order_relaxed);
            next.store(Claim(batch, 0), std::memory_order_release);
            open = true;
            published.store(batch, std::memory_order_release);
            if (sleepers > 0) wake.notify_all();
        }
        Drain(job, batch, 0);
        // Every item claimed is done: no worker runs this batch's job any more, and one that
        // still holds a copy of it claims nothing (see next).
        WaitUntil([&] { return done.load(std::memory_order_acquire) >= count; });
        std::lock_guard lock(m);
        open = false;  // no worker takes the job from now on
    }

    template <typename Done>
    void WaitUntil(Done&& finished) {
        for (int polls = 0; !finished(); ++polls)
            if (spin && polls < kWaitPollsBeforeYield)
                CpuRelax();
            else
                std::this_thread::yield();
    }
};

WorkerPool::WorkerPool(int threads) : threads_(std::clamp(threads, 1, kMaxThreads)) {
    if (threads_ == 1) return;
    workers_ = std::make_unique<Workers>();
    workers_->spin = threads_ <= Hardware();
    workers_->threads.reserve(static_cast<size_t>(threads_ - 1));
    for (int w = 1; w < threads_; ++w)
        workers_->threads.emplace_back([this, w] { workers_->Loop(w); });
}

WorkerPool::~WorkerPool() {
    if (!workers_) return;
    {
        std::lock_guard lock(workers_->m);
        workers_->stop = true;
        workers_->wake.notify_all();
    }
    for (std::thread& t : workers_->threads)
        t.join();
}

void WorkerPool::Run(int count, Call call, void* context) {
    if (count <= 0) return;
    if (!workers_ || count == 1) {
        for (int item = 0; item < count; ++item)
            call(context, item, 0);
        return;
    }
    workers_->Run(count, call, context);
}

int WorkerPool::DefaultThreads() {
    return std::min(Hardware(), kDefaultCap);
}

bool WorkerPool::ThreadsBuiltIn() {
    return true;
}

}  // namespace ab
