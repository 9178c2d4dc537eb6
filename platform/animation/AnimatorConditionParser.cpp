/*
 * Turns one condition text into an AnimatorCondition by splitting it into a name, an optional
 * operator and an optional number, then checking these against the declared parameters. The shape
 * is settled first, the name is then looked up, and only the type found there decides whether a
 * number is required or forbidden. Each check relies on node.Fail not returning, since the code
 * after it uses the value just checked.
 */
#include "platform/animation/AnimatorConditionParser.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "platform/core/FloatChars.h"

namespace ab {

namespace {

constexpr std::string_view kOperatorChars = "<>=!";
constexpr std::string_view kSpace = " \t";

std::string_view Trim(std::string_view s) {
    // Once one non-blank character is found, the search from the end must succeed too, so the
    // length cannot underflow: " ab " gives b = 1, last = 2, length 2.
    const size_t b = s.find_first_not_of(kSpace);
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(kSpace) - b + 1);
}

struct Operator {
    std::string_view text;
    AnimatorCompare compare;
};
// Two-character operators first so ">=" is not read as ">".
constexpr std::array<Operator, 6> kOperators{{{">=", AnimatorCompare::GreaterOrEqual},
                                              {"<=", AnimatorCompare::LessOrEqual},
                                              {"==", AnimatorCompare::Equal},
                                              {"!=", AnimatorCompare::NotEqual},
                                              {">", AnimatorCompare::Greater},
                                              {"<", AnimatorCompare::Less}}};

}  // namespace

// Inner blanks are refused as well as operator characters, so "Is Run" fails here even after Parse
// has trimmed its ends.
bool AnimatorConditionParser::IsValidParameterName(std::string_view name) {
    return !name.empty() && name.find_first_of(kOperatorChars) == std::string_view::npos &&
           name.find_first_of(kSpace) == std::string_view::npos;
}

AnimatorCondition AnimatorConditionParser::Parse(const JsonNode& node,
                                                 const std::vector<AnimatorParameter>& parameters) {
    // The views below point into this string, so it has to outlive them.
    const std::string text = node.String();
    const std::string_view all = Trim(text);
    const char* kShape = "a condition such as \"Attack\", \"!IsRun\" or \"MoveSpeed > 0.5\"";

    AnimatorCondition c;
    std::string_view name = all;
    std::string_view number;
    bool negated = false;
    // In "MoveSpeed > 0.5" the first operator character is at 10: the name is the trimmed text
    // before it, and the rest, "> 0.5", yields Greater and "0.5".
    const size_t op = all.find_first_of(kOperatorChars);
    // A lone "!" or a leading "!=" is left to the operator branch, which rejects it for its
    // missing number or empty name.
    if (op == 0 && all.size() > 1 && all[1] != '=') {  // "!Name"
        negated = true;
        name = Trim(all.substr(1));
        c.compare = AnimatorCompare::NotSet;
    } else if (op != std::string_view::npos) {
        name = Trim(all.substr(0, op));
        const std::string_view rest = all.substr(op);
        bool found = false;
        for (const auto& o : kOperators) {
            if (rest.starts_with(o.text)) {
                c.compare = o.compare;
                number = Trim(rest.substr(o.text.size()));
                found = true;
                break;
            }
        }
        // A single "=" matches no table entry and ends here, as does "Talk >" with nothing after
        // it.
        if (!found || number.empty()) node.Fail(kShape);
    }
    if (!IsValidParameterName(name)) node.Fail(kShape);

    int index = -1;
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) index = static_cast<int>(i);
    if (index < 0) {
        std::string known;
        for (const auto& p : parameters)
            known += (known.empty() ? "" : ", ") + p.name;
        node.Fail("a condition on a declared parameter (" + (known.empty() ? "none" : known) + ")");
    }
    c.parameter = index;
    const AnimatorParameter& p = parameters[static_cast<size_t>(index)];
    const std::string quoted = "\"" + p.name + "\"";
    const bool flag =
        p.type == AnimatorParameterType::Trigger || p.type == AnimatorParameterType::Bool;

    // A plain name keeps the record's default compare, Set; "!" has already made it NotSet.
    if (flag) {
        if (!number.empty())
            node.Fail("the " + std::string(AnimatorParameterTypeName(p.type)) + " " + quoted +
                      " tested by name alone (" + quoted +
                      (p.type == AnimatorParameterType::Bool ? " or \"!" + p.name + "\")" : ")"));
        if (negated && p.type == AnimatorParameterType::Trigger)
            node.Fail("the trigger " + quoted + " tested as " + quoted +
                      " (a trigger is either set or not; \"!\" applies to bools)");
        return c;
    }
    if (number.empty() || negated)
        node.Fail("a comparison such as \"" + p.name + " > 0\" for the " +
                  AnimatorParameterTypeName(p.type) + " parameter " + quoted);
    double value = 0;
    const auto [end, err] =
        FloatChars::FromChars(number.data(), number.data() + number.size(), value);
    // The number must use up all the remaining text, so "0.5x" or "> > 1" is refused rather than
    // cut short.
    if (err != std::errc() || end != number.data() + number.size() || !std::isfinite(value))
        node.Fail(kShape);
    // Thresholds are compared as floats: a double beyond their range has no float value.
    if (std::fabs(value) > std::numeric_limits<float>::max())
        node.Fail("a number within the range of a float to compare " + quoted + " with");
    if (p.type == AnimatorParameterType::Int) {
        // The range check comes before the cast because converting an out-of-range double to int
        // is undefined; "3.0" passes as 3, "2.5" does not.
        if (std::floor(value) != value || std::abs(value) > 2147483647.0)
            node.Fail("a whole number to compare the int parameter " + quoted + " with");
        c.intThreshold = static_cast<int>(value);
    }
    // Filled for int parameters too, but there intThreshold is the exact value, as a float cannot
    // hold every large int.
    c.threshold = static_cast<float>(value);
    return c;
}

}  // namespace ab
