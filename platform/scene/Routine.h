#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "platform/core/Coroutine.h"
#include "platform/scene/RoutineFrames.h"

namespace ab {

class RoutineScheduler;

// What a suspended routine waits for.
enum class RoutineWait { None, Seconds, NextFrame, Until };

// co_await Seconds(0.5): resume in the first frame whose game time is at least 0.5 s later.
struct Seconds {
    explicit Seconds(double s) : seconds(s) {}
    double seconds;
};
// co_await NextFrame(): resume in the next frame.
struct NextFrame {};
// co_await Until(condition): resume in the first frame (checked after the per-frame hooks) in
// which the condition holds.
struct Until {
    explicit Until(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
};

// The return type of a timed behaviour written as a C++20 coroutine, owned by a component:
//
//     Routine Player::PushBack(Vec3 force) {
//         body->SetKinematic(false);
//         co_await Seconds(0.2);
//         body->SetKinematic(true);
//     }
//
// Start it with Component::StartRoutine; it runs synchronously up to its first co_await. It ends
// when its body returns, when it is stopped through its handle, or when its component's object is
// destroyed or deactivated (its frame is then destroyed without resuming). Write routines as
// member functions or take parameters by value: a lambda's captures do not live in the frame.
class Routine {
public:
    struct promise_type {
        RoutineWait wait = RoutineWait::None;
        double wakeAt = 0;              // Seconds: game time to resume at
        std::int64_t suspendFrame = 0;  // frame in which it suspended
        std::function<bool()> until;

        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }  // nothing is thrown inside a frame

        // Frames come from RoutineFrames' free lists (no heap allocation in a steady game).
        static void* operator new(std::size_t size) { return RoutineFrames::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) {
            RoutineFrames::Free(frame, size);
        }

        coro::suspend_always await_transform(Seconds s);
        coro::suspend_always await_transform(NextFrame);
        coro::suspend_always await_transform(Until u);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine frame over to the scheduler.
    coro::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(coro::coroutine_handle<promise_type> h) : handle_(h) {}
    coro::coroutine_handle<promise_type> handle_;
};

// Identifies one started routine so its owner can stop it. A default handle names nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id() const { return id_; }
    bool valid() const { return id_ != 0; }
    bool operator==(const RoutineHandle&) const = default;

private:
    std::uint64_t id_ = 0;
};

}  // namespace ab
