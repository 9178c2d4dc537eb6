#pragma once

#include <string>
#include <vector>

namespace ab {

// The plain records an AnimatorController is made of. Indices refer to the controller's own
// parameter and state lists. Times are seconds of clip time unless a name says "normalized"
// (fractions of the clip length: 1 = one full play of the clip).

enum class AnimatorParameterType { Trigger, Bool, Int, Float };

// "trigger", "bool", "int" or "float", as messages and controller files name them.
constexpr const char* AnimatorParameterTypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Trigger:
            return "trigger";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Float:
            return "float";
    }
    return "?";
}

struct AnimatorParameter {
    std::string name;
    int id = 0;  // AnimatorNameHash(name)
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    bool defaultBool = false;  // bool parameters (triggers always start unset)
    int defaultInt = 0;
    float defaultFloat = 0.f;
};

// How a condition tests its parameter. Set: a trigger is set or a bool is true; NotSet: a bool is
// false. The comparisons apply to int and float parameters.
enum class AnimatorCompare {
    Set,
    NotSet,
    Greater,
    Less,
    GreaterOrEqual,
    LessOrEqual,
    Equal,
    NotEqual
};

struct AnimatorCondition {
    int parameter = 0;
    AnimatorCompare compare = AnimatorCompare::Set;
    float threshold = 0.f;  // float parameters
    int intThreshold = 0;   // int parameters
};

// An event placed on a clip: delivered when the playhead reaches `timeSeconds`.
struct AnimationEvent {
    float timeSeconds = 0.f;  // 0..clip length
    std::string name;
    int value = 0;
};

struct AnimatorState {
    std::string name;
    int id = 0;                          // AnimatorNameHash(name)
    float lengthSeconds = 1.f;           // > 0
    bool loop = false;                   // a non-looping clip holds its last pose after its end
    float speed = 1.f;                   // clip seconds per animator second, >= 0
    int speedParameter = -1;             // a float parameter that multiplies `speed`, or -1
    std::vector<AnimationEvent> events;  // sorted by time; equal times keep file order
};

// A transition from `from` (a state index, or kAnyState) to `to`. It may be taken at a moment
// when every condition holds and, with an exit time, once the current state's normalized time
// has reached it. Taking it resets the triggers its conditions test.
struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 0.f;      // normalized; past 1 counts loops of a looping clip
    float blendSeconds = 0.f;  // cross-fade length for renderers; no effect on the logic
    bool canReenter = false;   // any-state only: may restart the state it is already in
    std::vector<int> except;   // any-state only: states it is never taken from
};

}  // namespace ab
