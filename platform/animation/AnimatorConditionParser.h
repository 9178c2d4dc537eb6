#pragma once

#include <vector>

#include "platform/animation/AnimatorRecords.h"
#include "platform/core/JsonNode.h"

namespace ab {

// Reads one transition condition written as text: "Attack" (trigger set or bool true), "!IsRun"
// (bool false) or "Name OP number" with OP one of > < >= <= == != (int and float parameters).
// Throws ContentError at the node when the text is malformed, names no declared parameter, or
// tests a parameter in a way its type does not allow.
class AnimatorConditionParser {
public:
    static AnimatorCondition Parse(const JsonNode& node,
                                   const std::vector<AnimatorParameter>& parameters);

    // Characters a parameter name may not hold, so that a condition reads unambiguously.
    static bool IsValidParameterName(std::string_view name);
};

}  // namespace ab
