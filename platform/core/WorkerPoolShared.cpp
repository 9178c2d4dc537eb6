// The process's shared pool, for both builds (with and without threads).
#include <mutex>

#include "platform/core/WorkerPool.h"

namespace ab {

namespace {

struct SharedPool {
    std::mutex m;
    int threads = 0;  // 0: WorkerPool::DefaultThreads()
    std::unique_ptr<WorkerPool> pool;
};

SharedPool& Shared() {
    static SharedPool shared;
    return shared;
}

}  // namespace

WorkerPool& WorkerPool::Shared() {
    SharedPool& s = ab::Shared();
    std::lock_guard lock(s.m);
    if (!s.pool)
        s.pool = std::make_unique<WorkerPool>(s.threads > 0 ? s.threads : DefaultThreads());
    return *s.pool;
}

void WorkerPool::SetSharedThreads(int threads) {
    SharedPool& s = ab::Shared();
    std::lock_guard lock(s.m);
    s.threads = threads;
    s.pool.reset();
}

}  // namespace ab
