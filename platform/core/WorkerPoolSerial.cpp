// The pool of a build without threads (AB_WORKER_THREADS off, the browser's): every batch runs on
// the calling thread, in item order.
#include "platform/core/WorkerPool.h"

namespace ab {

struct WorkerPool::Workers {};

WorkerPool::WorkerPool(int /*threads*/) : threads_(1) {}

WorkerPool::~WorkerPool() = default;

void WorkerPool::Run(int count, Call call, void* context) {
    for (int item = 0; item < count; ++item)
        call(context, item, 0);
}

int WorkerPool::DefaultThreads() {
    return 1;
}

bool WorkerPool::ThreadsBuiltIn() {
    return false;
}

}  // namespace ab
