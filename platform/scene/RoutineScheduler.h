#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Coroutine.h"
#include "platform/scene/Routine.h"

namespace ab {

class Component;

// Runs the routines of one engine. Entries are plain data in start order; a routine's frame is
// destroyed only while it is not executing, so a routine may stop itself or destroy its own
// object safely. Each owner keeps the ids of its routines, so StopAllOf looks only at those.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Registers and runs the routine up to its first suspension.
    RoutineHandle Start(Component* owner, Routine routine);
    // Ends a routine; it never resumes. Unknown or finished handles are ignored.
    void Stop(RoutineHandle handle);
    void StopAllOf(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;

    // Frame step 4: resumes every routine whose wait has ended (routines started during this
    // call wait for the next frame).
    void ResumeReady();
    void StopAll();
    size_t liveCount() const;

private:
    struct Entry {
        std::uint64_t id;
        coro::coroutine_handle<Routine::promise_type> handle;
        const Component* owner;
        bool stopped = false;
        bool running = false;
    };
    void Remember(Component& owner, std::uint64_t id);
    void Resume(size_t index);
    void Compact();
    Entry* FindEntry(std::uint64_t id);
    const Entry* FindEntry(std::uint64_t id) const;

    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    int resumeDepth_ = 0;
    bool dirty_ = false;
};

}  // namespace ab
