#pragma once

#include <memory>
#include <type_traits>

namespace ab {

// A small pool of worker threads for independent per-item work inside a frame (the navigation
// crowd's per-agent phases). ForEach hands out the items of one batch to the calling thread and
// the workers and returns when every item is done; a batch has no order, so a job may write only
// what belongs to its own item, plus scratch space owned by the worker running it (the `worker`
// argument: 0 is the calling thread, 1 .. threads() - 1 the pool's own).
//
// Threads: `threads` counts the calling thread, so 1 runs every batch inline, in item order, on
// the caller (the serial path). A build without threads (AB_WORKER_THREADS off, the browser's)
// always has one. Between batches the workers spin a little (phases of one update follow each
// other within microseconds), then sleep until the next batch; with more threads than the machine
// has cores they sleep at once, so they never spin against the thread they wait for.
//
// One thread at a time may call ForEach (the main loop); it must not be called from inside a job.
class WorkerPool {
public:
    static constexpr int kMaxThreads = 16;

    // `threads` is clamped to 1 .. kMaxThreads (and to 1 where threads are not built in).
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int threads() const { return threads_; }

    // Runs job(item, worker) once for every item in [0, count).
    template <typename Job>
    void ForEach(int count, Job&& job) {
        auto call = [](void* context, int item, int worker) {
            (*static_cast<std::remove_reference_t<Job>*>(context))(item, worker);
        };
        Run(count, call, &job);
    }

    // The machine's cores, at most kDefaultCap (at least 1); 1 where threads are not built in.
    static constexpr int kDefaultCap = 4;
    static int DefaultThreads();
    // Whether this build has worker threads at all.
    static bool ThreadsBuiltIn();

    // The process's pool, made on first use with SetSharedThreads' count (DefaultThreads()
    // unless told); the engine's systems use it unless given another.
    static WorkerPool& Shared();
    // Sets the shared pool's size (the --threads option); replaces a pool already made. Not
    // while a batch runs.
    static void SetSharedThreads(int threads);

private:
    using Call = void (*)(void* context, int item, int worker);
    void Run(int count, Call call, void* context);

    struct Workers;  // the threads and their hand-off, where threads are built in
    int threads_ = 1;
    std::unique_ptr<Workers> workers_;
};

}  // namespace ab
