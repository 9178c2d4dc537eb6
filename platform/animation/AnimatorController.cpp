/*
 * Builds the lookup tables of a controller once, so that playing animators only read. The
 * constructor computes the ids, sorts each state's events by time and groups the transitions by
 * source state with an index of where each group starts. After that the Find methods scan the id
 * lists, and the two transition methods hand out spans of the grouped array, which stay valid as
 * long as the controller lives.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>
#include <cassert>

#include "platform/animation/AnimatorHash.h"

namespace ab {

AnimatorController::AnimatorController(std::string name, std::vector<AnimatorParameter> parameters,
                                       std::vector<AnimatorState> states,
                                       std::vector<AnimatorTransition> transitions,
                                       int initialState)
    : name_(std::move(name)),
      parameters_(std::move(parameters)),
      states_(std::move(states)),
      initialState_(initialState) {
    assert(!states_.empty() && "a controller needs at least one state");
    assert(initialState_ >= 0 && initialState_ < static_cast<int>(states_.size()));
    for (auto& p : parameters_) {
        p.id = AnimatorNameHash(p.name);
        // Checked before the id is added, or the search would find the parameter itself.
        assert(FindParameter(p.id) == -1 && "two parameters share a name id");
        parameterIds_.push_back(p.id);
    }
    for (auto& s : states_) {
        s.id = AnimatorNameHash(s.name);
        assert(FindState(s.id) == -1 && "two states share a name id");
        stateIds_.push_back(s.id);
        // Stable, so events at the same time keep the order they were given in.
        std::stable_sort(s.events.begin(), s.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) {
                             return a.timeSeconds < b.timeSeconds;
                         });
    }

    // Group by source: any-state (-1) first, then by state index, keeping file order inside.
    const int stateCount = static_cast<int>(states_.size());
    for (const auto& t : transitions) {
        assert(t.from >= AnimatorTransition::kAnyState && t.from < stateCount);
        assert(t.to >= 0 && t.to < stateCount);
        for ([[maybe_unused]] const auto& c : t.conditions)
            assert(c.parameter >= 0 && c.parameter < static_cast<int>(parameters_.size()));
    }
    std::stable_sort(
        transitions.begin(), transitions.end(),
        [](const AnimatorTransition& a, const AnimatorTransition& b) { return a.from < b.from; });
    transitions_ = std::move(transitions);
    // A counting index: a transition is counted two slots after its source, so the running sum
    // turns counts into group starts. With two states and sources -1, 0, 0, 1 the counts are 0, 1,
    // 2, 1 and the sums 0, 1, 3, 4: state 0 owns positions 1 and 2, state 1 position 3.
    begin_.assign(static_cast<size_t>(stateCount) + 2, 0);
    for (const auto& t : transitions_)
        ++begin_[static_cast<size_t>(t.from + 2)];
    for (size_t i = 1; i < begin_.size(); ++i)
        begin_[i] += begin_[i - 1];
}

int AnimatorController::FindParameter(int id) const {
    for (size_t i = 0; i < parameterIds_.size(); ++i)
        if (parameterIds_[i] == id) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(int id) const {
    for (size_t i = 0; i < stateIds_.size(); ++i)
        if (stateIds_[i] == id) return static_cast<int>(i);
    return -1;
}

// Only ids are compared, which is why they must be unique within a controller.
int AnimatorController::FindParameter(std::string_view name) const {
    return FindParameter(AnimatorNameHash(name));
}

int AnimatorController::FindState(std::string_view name) const {
    return FindState(AnimatorNameHash(name));
}

// The any-state group starts at 0, so its end is also its size.
std::span<const AnimatorTransition> AnimatorController::AnyStateTransitions() const {
    return {transitions_.data(), begin_[1]};
}

// A state without transitions has equal bounds and gives an empty span.
std::span<const AnimatorTransition> AnimatorController::TransitionsFrom(int state) const {
    assert(state >= 0 && state < static_cast<int>(states_.size()));
    const size_t b = begin_[static_cast<size_t>(state) + 1];
    const size_t e = begin_[static_cast<size_t>(state) + 2];
    return {transitions_.data() + b, e - b};
}

}  // namespace ab
