#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorRecords.h"

namespace ab {

// The state machine an animator plays: parameters with their defaults, states with their clips
// and events, and transitions. Immutable once built and shared (through
// shared_ptr<const AnimatorController>) by every animator that plays it — one per weapon move
// set. Content files become controllers through AnimatorControllerLoader, which validates them;
// the constructor only asserts what the loader guarantees (indices in range, unique ids).
class AnimatorController {
public:
    AnimatorController(std::string name, std::vector<AnimatorParameter> parameters,
                       std::vector<AnimatorState> states,
                       std::vector<AnimatorTransition> transitions, int initialState);

    const std::string& name() const { return name_; }  // the file it came from, for messages

    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    int initialState() const { return initialState_; }

    // Index of the parameter or state with this id (AnimatorNameHash of its name), or -1.
    int FindParameter(int id) const;
    int FindState(int id) const;
    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;

    // Any-state transitions, then those leaving `state`, each in file order (their priority).
    std::span<const AnimatorTransition> AnyStateTransitions() const;
    std::span<const AnimatorTransition> TransitionsFrom(int state) const;

private:
    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<int> parameterIds_;  // parallel to parameters_: a flat scan is fastest for ~10
    std::vector<int> stateIds_;
    // All transitions grouped: any-state first, then state 0's, state 1's …; begin_[s + 1] is
    // where state s's group starts (begin_[0] = 0 and begin_.back() = the total).
    std::vector<AnimatorTransition> transitions_;
    std::vector<size_t> begin_;
    int initialState_ = 0;
};

}  // namespace ab
