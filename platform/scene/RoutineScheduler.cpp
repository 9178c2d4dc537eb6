/*
 * Drives coroutines by polling. Each co_await writes its wait into the routine's promise and
 * suspends, and ResumeReady later compares that wait with the clock, the frame count or a
 * condition. Start, Stop, StopAllOf and finishing routines share one list of entries: ending a
 * routine only marks its entry and sets dirty_. Compact then destroys the marked frames, but only
 * at resumeDepth_ 0, when no routine body is on the call stack.
 */
#include "platform/scene/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/scene/Component.h"

namespace ab {

// Seconds(0.5) awaited at game time 10.0 stores wakeAt 10.5.
coro::suspend_always Routine::promise_type::await_transform(Seconds s) {
    wait = RoutineWait::Seconds;
    wakeAt = Time::timeAsDouble() + s.seconds;
    suspendFrame = Time::frameCount();
    return {};
}

coro::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = RoutineWait::NextFrame;
    suspendFrame = Time::frameCount();
    return {};
}

coro::suspend_always Routine::promise_type::await_transform(Until u) {
    wait = RoutineWait::Until;
    until = std::move(u.condition);
    suspendFrame = Time::frameCount();
    return {};
}

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    auto handle = routine.Release();
    if (!handle) return {};
    const std::uint64_t id = nextId_++;
    entries_.push_back(Entry{id, handle, owner});
    // Recorded before the first run, so a body that stops its owner's routines straight away also
    // finds itself. Without an owner, only its handle or StopAll can stop it.
    if (owner) Remember(*owner, id);
    Resume(entries_.size() - 1);
    if (resumeDepth_ == 0 && dirty_) Compact();
    return RoutineHandle(id);
}

void RoutineScheduler::Resume(size_t index) {
    // Entries never move while a routine runs (compaction waits for depth 0), so the index
    // stays valid even if the routine starts others and the vector grows.
    auto handle = entries_[index].handle;
    entries_[index].running = true;
    ++resumeDepth_;
    handle.resume();
    --resumeDepth_;
    // Looked up afresh, because the body may have started routines and made the vector reallocate.
    Entry& e = entries_[index];
    e.running = false;
    // A finished frame stays suspended at its final point, so done() can still be read; Compact
    // destroys it later.
    if (handle.done()) {
        e.stopped = true;
        dirty_ = true;
    }
}

void RoutineScheduler::ResumeReady() {
    const double now = Time::timeAsDouble();
    const std::int64_t frame = Time::frameCount();
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (e.stopped || e.running) continue;
        auto& p = e.handle.promise();
        bool ready = false;
        switch (p.wait) {
            case RoutineWait::Seconds:
                // The frame test keeps Seconds(0) from resuming in the frame it suspended in:
                // suspended in frame 7, it resumes in frame 8 at the earliest.
                ready = frame > p.suspendFrame && now + Time::kDeadlineTolerance >= p.wakeAt;
                break;
            case RoutineWait::NextFrame:
                ready = frame > p.suspendFrame;
                break;
            case RoutineWait::Until:
                // There is no frame test here, so a condition that already holds can resume the
                // routine in the same frame. An empty condition is never ready.
                ready = p.until && p.until();
                break;
            case RoutineWait::None:
                ready = true;
                break;
        }
        // The condition may have stopped this routine (or destroyed its owner's routines).
        if (ready && !entries_[i].stopped) {
            // Cleared before resuming, not after, since the body may store its next condition
            // here.
            entries_[i].handle.promise().until = nullptr;
            Resume(i);
        }
    }
    Compact();
}

RoutineScheduler::Entry* RoutineScheduler::FindEntry(std::uint64_t id) {
    // Ids grow with the index, so a binary search finds them.
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                               [](const Entry& e, std::uint64_t v) { return e.id < v; });
    // With ids 3, 5, 9, a search for 6 lands on 9 and gives null. The pointer holds only until
    // entries_ grows or is compacted.
    return it != entries_.end() && it->id == id ? &*it : nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::FindEntry(std::uint64_t id) const {
    return const_cast<RoutineScheduler*>(this)->FindEntry(id);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle.valid()) return;
    if (Entry* e = FindEntry(handle.id()); e && !e->stopped) {
        // A routine that stops itself still runs on to its next suspension; the mark only prevents
        // another resume.
        e->stopped = true;
        dirty_ = true;
        if (resumeDepth_ == 0) Compact();
    }
}

void RoutineScheduler::Remember(Component& owner, std::uint64_t id) {
    auto running = [this](std::uint64_t old) {
        const Entry* e = FindEntry(old);
        return e && !e->stopped;
    };
    if (owner.routineIdCount_ == Component::kInlineRoutineIds) {
        // Full: forget finished ones first, so a component that keeps starting short routines
        // holds about as many ids as it has running.
        size_t kept = 0;
        // Packs the survivors to the front: if 4 and 9 of ids 4, 7, 9 still run, they take slots 0
        // and 1.
        for (size_t k = 0; k < owner.routineIdCount_; ++k)
            if (running(owner.routineIds_[k])) owner.routineIds_[kept++] = owner.routineIds_[k];
        owner.routineIdCount_ = kept;
        std::erase_if(owner.moreRoutineIds_, [&](std::uint64_t old) { return !running(old); });
    }
    if (owner.routineIdCount_ < Component::kInlineRoutineIds)
        owner.routineIds_[owner.routineIdCount_++] = id;
    else
        owner.moreRoutineIds_.push_back(id);
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    if (!owner || (owner->routineIdCount_ == 0 && owner->moreRoutineIds_.empty())) return;
    auto& o = const_cast<Component&>(*owner);
    bool any = false;
    auto stop = [&](std::uint64_t id) {
        if (Entry* e = FindEntry(id); e && !e->stopped) {
            e->stopped = true;
            any = true;
        }
    };
    for (size_t k = 0; k < o.routineIdCount_; ++k)
        stop(o.routineIds_[k]);
    for (std::uint64_t id : o.moreRoutineIds_)
        stop(id);
    // The ids are forgotten before Compact destroys any frame, and one Compact serves the whole
    // batch.
    o.routineIdCount_ = 0;
    o.moreRoutineIds_.clear();
    if (any) {
        dirty_ = true;
        if (resumeDepth_ == 0) Compact();
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Entry* e = handle.valid() ? FindEntry(handle.id()) : nullptr;
    return e && !e->stopped;
}

void RoutineScheduler::Compact() {
    if (!dirty_ || resumeDepth_ > 0) return;
    dirty_ = false;
    auto keep = entries_.begin();
    // Survivors keep their order, which FindEntry's binary search relies on.
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->stopped && !it->running) {
            it->handle.destroy();
        } else {
            *keep++ = *it;
        }
    }
    entries_.erase(keep, entries_.end());
}

void RoutineScheduler::StopAll() {
    for (Entry& e : entries_)
        e.stopped = true;
    // Set even when nothing was marked; without it Compact would return at once. Owners keep their
    // old ids, which then match no entry.
    dirty_ = true;
    Compact();
}

size_t RoutineScheduler::liveCount() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

}  // namespace ab
