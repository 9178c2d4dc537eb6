#include "platform/scene/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/scene/Component.h"

namespace ab {

std::suspend_always Routine::promise_type::await_transform(Seconds s) {
    wait = RoutineWait::Seconds;
    wakeAt = Time::timeAsDouble() + s.seconds;
    suspendFrame = Time::frameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = RoutineWait::NextFrame;
    suspendFrame = Time::frameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Until u) {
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
    Entry& e = entries_[index];
    e.running = false;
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
                ready = frame > p.suspendFrame && now + Time::kDeadlineTolerance >= p.wakeAt;
                break;
            case RoutineWait::NextFrame:
                ready = frame > p.suspendFrame;
                break;
            case RoutineWait::Until:
                ready = p.until && p.until();
                break;
            case RoutineWait::None:
                ready = true;
                break;
        }
        // The condition may have stopped this routine (or destroyed its owner's routines).
        if (ready && !entries_[i].stopped) {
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
    return it != entries_.end() && it->id == id ? &*it : nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::FindEntry(std::uint64_t id) const {
    return const_cast<RoutineScheduler*>(this)->FindEntry(id);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle.valid()) return;
    if (Entry* e = FindEntry(handle.id()); e && !e->stopped) {
        e->stopped = true;
        dirty_ = true;
        if (resumeDepth_ == 0) Compact();
    }
}

void RoutineScheduler::Remember(Component& owner, std::uint64_t id) {
    auto& ids = owner.routineIds_;
    // Forget finished ones once the list has doubled since the last pruning, so a component
    // that keeps starting short routines holds only about as many ids as it has running.
    if (ids.size() >= kMinPrunedIds && ids.size() >= 2 * owner.prunedIdCount_) {
        std::erase_if(ids, [this](std::uint64_t old) {
            const Entry* e = FindEntry(old);
            return !e || e->stopped;
        });
        owner.prunedIdCount_ = ids.size();
    }
    ids.push_back(id);
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    if (!owner || owner->routineIds_.empty()) return;
    auto& ids = const_cast<Component*>(owner)->routineIds_;
    bool any = false;
    for (std::uint64_t id : ids) {
        if (Entry* e = FindEntry(id); e && !e->stopped) {
            e->stopped = true;
            any = true;
        }
    }
    ids.clear();
    const_cast<Component*>(owner)->prunedIdCount_ = 0;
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
    dirty_ = true;
    Compact();
}

size_t RoutineScheduler::liveCount() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

}  // namespace ab
