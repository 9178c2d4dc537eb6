/*
 * Runs one animator by storing parameter values, walking a frame's time through the current clip,
 * delivering events and changing state. Advance drives the loop: FireDueEvents handles what is
 * due, TakeTransition decides whether to leave, and NextPoint limits how far the clip plays before
 * both are asked again. Every jump bumps generation_, which lets the walk notice one made by an
 * event handler. stateTime_ is not wrapped when a clip loops, so event and exit times are measured
 * from entry into the state. Play and parameter access need a controller to be set first.
 */
#include "platform/animation/AnimatorStateMachine.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "platform/core/Log.h"

namespace ab {

namespace {
// Infinity lets "no such point" go through std::min and the comparisons without a special case.
constexpr double kNever = std::numeric_limits<double>::infinity();

template <typename T>
bool Compare(AnimatorCompare how, T value, T threshold) {
    switch (how) {
        case AnimatorCompare::Greater:
            return value > threshold;
        case AnimatorCompare::Less:
            return value < threshold;
        case AnimatorCompare::GreaterOrEqual:
            return value >= threshold;
        case AnimatorCompare::LessOrEqual:
            return value <= threshold;
        case AnimatorCompare::Equal:
            return value == threshold;
        case AnimatorCompare::NotEqual:
            return value != threshold;
        default:
            return false;  // Set/NotSet apply to flags only (the loader ensures it)
    }
}
}  // namespace

void AnimatorStateMachine::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    Rebind();
}

void AnimatorStateMachine::Rebind() {
    // Bumped here as well as in Enter, because the path without a controller returns before Enter
    // and a running walk must still notice the change.
    ++generation_;
    previous_ = -1;
    previousNormalized_ = 0.f;
    blendSeconds_ = 0.f;
    blendElapsed_ = 0;
    if (!controller_) {
        values_.clear();
        state_ = -1;
        stateTime_ = 0;
        return;
    }
    const auto& params = controller_->parameters();
    // The values are replaced without the setters, so the remembered failed search in
    // noTransition_ has to be outdated by hand.
    ++valuesVersion_;
    values_.assign(params.size(), Value{});
    for (size_t i = 0; i < params.size(); ++i) {
        switch (params[i].type) {
            case AnimatorParameterType::Trigger:
                break;
            case AnimatorParameterType::Bool:
                values_[i].i = params[i].defaultBool ? 1 : 0;
                break;
            case AnimatorParameterType::Int:
                values_[i].i = params[i].defaultInt;
                break;
            case AnimatorParameterType::Float:
                values_[i].f = params[i].defaultFloat;
                break;
        }
    }
    Enter(controller_->initialState(), 0.f, false);
}

void AnimatorStateMachine::Play(int state) {
    assert(controller_ && state >= 0 && state < static_cast<int>(controller_->states().size()));
    Enter(state, 0.f, false);
}

// The previous state must be captured before state_ and stateTime_ are overwritten. No event fires
// here: those at time 0 wait for the next FireDueEvents, so after a Play outside the walk they
// come with the next Advance.
void AnimatorStateMachine::Enter(int state, float blendSeconds, bool keepPrevious) {
    ++generation_;
    if (keepPrevious) {
        previous_ = state_;
        previousNormalized_ = normalizedTime();
    } else {
        previous_ = -1;
        previousNormalized_ = 0.f;
    }
    state_ = state;
    stateTime_ = 0;
    nextEvent_ = 0;
    eventCycle_ = 0;
    blendSeconds_ = blendSeconds;
    blendElapsed_ = 0;
}

void AnimatorStateMachine::Advance(double seconds, EventSink* sink) {
    if (!controller_) return;
    assert(!advancing_ && "an animation event handler advanced its own animator");
    advancing_ = true;
    // A handler may replace the controller; the one whose events are being delivered (and whose
    // event names the handlers see) stays alive until the walk is over.
    const auto keepAlive = controller_;
    double budget = std::max(0.0, seconds);
    int transitions = 0;
    int steps = 0;
    for (;; ++steps) {
        if (steps == kMaxStepsPerFrame) {
            Log::Warn("animator of '{}': more than {} clip steps in one frame; dropping {} s",
                      controller_->name(), kMaxStepsPerFrame, budget);
            break;
        }
        // Events and transitions come before the budget test, so they are also handled at the
        // frame's last moment, and even when Advance is given 0 seconds.
        const std::uint64_t before = generation_;
        if (!FireDueEvents(sink)) break;
        // Must precede the generation test: continuing without a controller would make
        // FireDueEvents read a state that does not exist.
        if (!controller_) break;              // a handler removed the controller
        if (generation_ != before) continue;  // a handler jumped: go on in the new state
        // Once the transition limit is reached the clip still plays out the rest of the frame in
        // the current state.
        if (transitions < kMaxTransitionsPerFrame && TakeTransition()) {
            ++transitions;
            continue;
        }
        if (budget <= 0) break;
        const double rate = Rate();
        if (rate <= 0) {  // a paused clip: no point in it can be reached this frame
            blendElapsed_ += budget;
            break;
        }
        // budget is in animator seconds, room in clip seconds. With rate 2, room 0.3 and budget
        // 0.2 the clip could move 0.4, so it stops at the point after 0.15 s and 0.05 s remains
        // for the next step.
        const double room = NextPoint() - stateTime_;
        double used = budget;
        if (budget * rate <= room) {
            stateTime_ += budget * rate;
            budget = 0;
        } else {
            stateTime_ += room;
            used = room / rate;
            budget = std::max(0.0, budget - used);
        }
        // The cross-fade runs in animator seconds, unaffected by the clip's rate.
        blendElapsed_ += used;
    }
    advancing_ = false;
}

// Returns false only when the sink stops the walk. The cursor is already past that event, so it is
// not delivered again next frame. Without a sink, due events are passed over silently.
bool AnimatorStateMachine::FireDueEvents(EventSink* sink) {
    const AnimatorState& s = State();
    const std::uint64_t before = generation_;
    while (NextEventTime() <= stateTime_ + kTimeToleranceSeconds) {
        const AnimationEvent& e = s.events[nextEvent_];
        // Move the cursor first: the handler may look at or restart this very state.
        if (++nextEvent_ == s.events.size() && s.loop) {
            nextEvent_ = 0;
            ++eventCycle_;
        }
        if (sink && !sink->Deliver(e)) return false;
        // Leave before the loop test runs again, since s and the cursor may now belong to
        // different states.
        if (generation_ != before) return true;
    }
    return true;
}

double AnimatorStateMachine::NextEventTime() const {
    const AnimatorState& s = State();
    if (nextEvent_ >= s.events.size()) return kNever;
    // In the third loop (eventCycle_ 2) of a 0.5 s clip, an event at 0.25 is due at 1.25.
    return static_cast<double>(eventCycle_) * s.lengthSeconds + s.events[nextEvent_].timeSeconds;
}

double AnimatorStateMachine::NextPoint() const {
    double next = NextEventTime();
    const double length = State().lengthSeconds;
    auto consider = [&](const AnimatorTransition& t) {
        if (!t.hasExitTime) return;
        const double at = static_cast<double>(t.exitTime) * length;
        // Exit times already reached are skipped; otherwise room would be zero and the walk would
        // stop advancing.
        if (at > stateTime_ + kTimeToleranceSeconds) next = std::min(next, at);
    };
    for (const auto& t : controller_->AnyStateTransitions())
        consider(t);
    for (const auto& t : controller_->TransitionsFrom(state_))
        consider(t);
    return next;
}

double AnimatorStateMachine::Rate() const {
    const AnimatorState& s = State();
    double rate = s.speed;
    // A zero or negative parameter gives a rate that Advance treats as paused, so clips never play
    // backwards.
    if (s.speedParameter >= 0) rate *= values_[Index(s.speedParameter)].f;
    return rate;
}

bool AnimatorStateMachine::TakeTransition() {
    // The same state, the same parameter values and no new exit time reached: the answer is
    // still no (a transition's other tests read nothing else).
    const NoTransition& no = noTransition_;
    if (no.valid && no.generation == generation_ && no.valuesVersion == valuesVersion_ &&
        stateTime_ + kTimeToleranceSeconds < no.until)
        return false;
    double until = kNever;
    const AnimatorTransition* chosen = nullptr;
    for (const auto& t : controller_->AnyStateTransitions()) {
        if (t.to == state_ && !t.canReenter) continue;
        if (std::find(t.except.begin(), t.except.end(), state_) != t.except.end()) continue;
        if (Eligible(t, until)) {
            chosen = &t;
            break;
        }
    }
    if (!chosen) {
        for (const auto& t : controller_->TransitionsFrom(state_)) {
            if (Eligible(t, until)) {
                chosen = &t;
                break;
            }
        }
    }
    if (!chosen) {
        // until is complete only when nothing was chosen, because both searches then ran to their
        // end.
        noTransition_ = NoTransition{generation_, valuesVersion_, until, true};
        return false;
    }
    const auto& params = controller_->parameters();
    for (const auto& c : chosen->conditions) {
        // Only triggers this transition tests are used up. If Idle to Swing1 and Swing1 to Swing2
        // both test Attack, one set trigger carries the animator through the first only.
        if (params[Index(c.parameter)].type == AnimatorParameterType::Trigger) {
            if (values_[Index(c.parameter)].i != 0) ++valuesVersion_;
            values_[Index(c.parameter)].i = 0;
        }
    }
    Enter(chosen->to, chosen->blendSeconds, true);
    return true;
}

bool AnimatorStateMachine::Eligible(const AnimatorTransition& t, double& until) const {
    if (t.hasExitTime) {
        const double at = static_cast<double>(t.exitTime) * State().lengthSeconds;
        // until is lowered only while the exit time lies ahead. Once it is reached, failing
        // conditions can change only through a parameter, which valuesVersion_ covers.
        if (stateTime_ + kTimeToleranceSeconds < at) {
            until = std::min(until, at);
            return false;
        }
    }
    // An empty condition list holds, so such a transition depends on its exit time alone, or is
    // eligible at once without one.
    for (const auto& c : t.conditions)
        if (!Holds(c)) return false;
    return true;
}

bool AnimatorStateMachine::Holds(const AnimatorCondition& c) const {
    const Value& v = values_[Index(c.parameter)];
    switch (controller_->parameters()[Index(c.parameter)].type) {
        case AnimatorParameterType::Trigger:
        case AnimatorParameterType::Bool:
            return c.compare == AnimatorCompare::NotSet ? v.i == 0 : v.i != 0;
        case AnimatorParameterType::Int:
            return Compare(c.compare, v.i, c.intThreshold);
        case AnimatorParameterType::Float:
            return Compare(c.compare, v.f, c.threshold);
    }
    return false;
}

float AnimatorStateMachine::normalizedTime() const {
    if (state_ < 0) return 0.f;
    return static_cast<float>(stateTime_ / State().lengthSeconds);
}

float AnimatorStateMachine::clipTimeSeconds() const {
    if (state_ < 0) return 0.f;
    const AnimatorState& s = State();
    // With a 0.5 s clip and stateTime_ 1.25, a looping clip is at 0.25 and any other rests at 0.5.
    const double t = s.loop ? std::fmod(stateTime_, static_cast<double>(s.lengthSeconds))
                            : std::min(stateTime_, static_cast<double>(s.lengthSeconds));
    return static_cast<float>(t);
}

float AnimatorStateMachine::blendWeight() const {
    // Testing the blend length also keeps the division below from dividing by zero. A 0.5 s blend
    // with 0.125 s elapsed gives 0.25.
    if (previous_ < 0 || blendSeconds_ <= 0.f) return 1.f;
    return static_cast<float>(std::min(1.0, blendElapsed_ / blendSeconds_));
}

}  // namespace ab
