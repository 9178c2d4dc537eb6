#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/animation/AnimatorController.h"

namespace ab {

// The moving part of an animator: parameter values, the current state and its clip time, and the
// walk through one frame's time. Plain data with no engine in it (Animator wraps it as a
// component; benchmarks and tools can drive it directly). Parameters are addressed by their
// index in the controller; callers check indices and types.
//
// One frame (Advance) walks the frame's time in order. At each moment:
//   1. the events the playhead has reached fire, in clip-time order (events at the same time in
//      file order); a state's events at time 0 fire when it first plays;
//   2. then at most one transition is taken: any-state transitions first, then the current
//      state's own, each in file order; the first whose conditions hold and whose exit time (if
//      any) has been reached wins, resets the triggers its conditions test, and the new state
//      starts at clip time 0 with the rest of the frame's time;
//   3. then the clip plays on to the next event, the next exit time of a transition, or the end
//      of the frame's time, whichever comes first.
// So an exit-time transition happens at its exact clip time whatever the frame rate, the left
// state's later events never fire, and a parameter that an event handler changes (a "ResetHit"
// clearing the "Attack" trigger) counts from that moment on. At most kMaxTransitionsPerFrame
// transitions are taken in one frame, so a state machine that keeps re-entering a state cannot
// hang the frame.
class AnimatorStateMachine {
public:
    // Receives the events the walk reaches. Returning false stops the walk for this frame (the
    // animator was switched off by a handler).
    class EventSink {
    public:
        virtual bool Deliver(const AnimationEvent& event) = 0;

    protected:
        ~EventSink() = default;
    };

    static constexpr int kMaxTransitionsPerFrame = 8;
    static constexpr int kMaxStepsPerFrame = 4096;  // guards against pathologically tiny loops
    // Clip times within this of an event or exit time count as having reached it (sums of float
    // frame times drift by far less; a frame is over a thousand times longer).
    static constexpr double kTimeToleranceSeconds = 1e-5;

    // Replaces the controller and resets to its initial state (nullptr: plays nothing).
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // Back to the initial state at clip time 0, every parameter at its default, no trigger set.
    void Rebind();
    // Jumps to `state` at clip time 0 without a cross-fade; parameters keep their values.
    void Play(int state);

    bool GetFlag(int parameter) const { return values_[Index(parameter)].i != 0; }  // bool, trigger
    int GetInt(int parameter) const { return values_[Index(parameter)].i; }
    float GetFloat(int parameter) const { return values_[Index(parameter)].f; }
    void SetFlag(int parameter, bool value) { SetInt(parameter, value ? 1 : 0); }
    void SetInt(int parameter, int value) {
        int& v = values_[Index(parameter)].i;
        if (v != value) ++valuesVersion_;
        v = value;
    }
    void SetFloat(int parameter, float value) {
        float& v = values_[Index(parameter)].f;
        if (!(v == value)) ++valuesVersion_;  // NaN counts as a change
        v = value;
    }

    // Plays `seconds` of animator time (>= 0; the caller applies the animator's speed).
    void Advance(double seconds, EventSink* sink);

    int currentState() const { return state_; }             // -1 without a controller
    double stateTimeSeconds() const { return stateTime_; }  // clip seconds since the state began
    float normalizedTime() const;   // stateTime / length; past 1 counts loops (or holds at the end)
    float clipTimeSeconds() const;  // position inside the clip, 0..length, for posing
    // The state left by the last transition (-1 if none since the last reset or Play), its
    // normalized time when it was left, and how far the cross-fade to the current state has come
    // (0..1; 1 when there is no previous state or the transition has no blend time).
    int previousState() const { return previous_; }
    float previousNormalizedTime() const { return previousNormalized_; }
    float blendWeight() const;

private:
    struct Value {
        float f = 0.f;
        int i = 0;
    };
    size_t Index(int parameter) const { return static_cast<size_t>(parameter); }
    const AnimatorState& State() const {
        return controller_->states()[static_cast<size_t>(state_)];
    }
    void Enter(int state, float blendSeconds, bool keepPrevious);
    bool FireDueEvents(EventSink* sink);
    bool TakeTransition();
    // `until` is lowered to the exit time of a transition that waits for it.
    bool Eligible(const AnimatorTransition& t, double& until) const;
    bool Holds(const AnimatorCondition& c) const;
    double Rate() const;
    double NextEventTime() const;
    double NextPoint() const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> values_;
    int state_ = -1;
    double stateTime_ = 0;
    size_t nextEvent_ = 0;  // the next event of the state's list to fire …
    long eventCycle_ = 0;   // … in this loop of the clip
    int previous_ = -1;
    float previousNormalized_ = 0.f;
    float blendSeconds_ = 0.f;
    double blendElapsed_ = 0;
    std::uint64_t generation_ = 0;  // bumped by every jump, so the walk notices a handler's jump
    // Bumped whenever a parameter takes a different value. With the generation it tells when a
    // search for a transition that found none must be repeated: most frames of most animators
    // change nothing a condition reads, and only an exit time reached can make one eligible.
    std::uint64_t valuesVersion_ = 0;
    struct NoTransition {
        std::uint64_t generation = 0, valuesVersion = 0;
        double until = 0;  // the earliest exit time not reached at the search (clip seconds)
        bool valid = false;
    } noTransition_;
    bool advancing_ = false;
};

}  // namespace ab
