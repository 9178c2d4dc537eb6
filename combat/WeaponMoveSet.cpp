/*
 * Finds, loads and checks a weapon's controller, keeping no state of its own. Load parses the file
 * and passes the result through Validate, which is a chain of Require helpers and direct tests;
 * the first one that fails throws, so an error names a single problem. The order of the checks
 * matters: states and parameters are proved to exist first, so that later steps can use the
 * indices from FindState and FindParameter without testing them for a negative result.
 */
#include "combat/WeaponMoveSet.h"

#include <algorithm>

#include "combat/AbilityKeys.h"
#include "platform/animation/AnimatorControllerLoader.h"
#include "platform/core/JsonNode.h"

namespace ab {
namespace {

using Type = AnimatorParameterType;

std::string SwingName(int k) {
    return "Attack" + std::to_string(k);
}

const AnimatorState& RequireState(const AnimatorController& c, const std::string& file,
                                  std::string_view name) {
    const int index = c.FindState(name);
    if (index < 0)
        throw ContentError(file, "/states", "a state named \"" + std::string(name) + "\"");
    return c.states()[static_cast<size_t>(index)];
}

// A parameter that exists with another type is reported in the same way as a missing one, because
// the combatant code needs both the name and the type to match.
void RequireParameter(const AnimatorController& c, const std::string& file, std::string_view name,
                      Type type, const char* typeName) {
    const int index = c.FindParameter(name);
    if (index < 0 || c.parameters()[static_cast<size_t>(index)].type != type)
        throw ContentError(
            file, "/parameters",
            std::string("a ") + typeName + " parameter \"" + std::string(name) + "\"");
}

size_t CountEvents(const AnimatorState& s, std::string_view name) {
    return static_cast<size_t>(
        std::count_if(s.events.begin(), s.events.end(),
                      [name](const AnimationEvent& e) { return e.name == name; }));
}

void RequireEvent(const AnimatorState& s, const std::string& file, std::string_view name) {
    if (CountEvents(s, name) == 0)
        throw ContentError(file, "/states/" + s.name,
                           "an event \"" + std::string(name) + "\" in " + s.name);
}

// True when a transition into `to` (from any state or from one of `from`) waits for the trigger.
bool HasTriggerInto(const AnimatorController& c, int to, int trigger,
                    std::initializer_list<int> from) {
    auto tests = [&](const AnimatorTransition& t) {
        return t.to == to && std::any_of(t.conditions.begin(), t.conditions.end(),
                                         [&](const AnimatorCondition& k) {
                                             // One matching condition is enough; a transition may
                                             // carry further conditions, and these are not
                                             // examined here.
                                             return k.parameter == trigger &&
                                                    k.compare == AnimatorCompare::Set;
                                         });
    };
    // A transition from any state also covers the listed ones, so finding one ends the search.
    // Otherwise a single state of `from` with such a transition is enough; not all of them need
    // one.
    for (const AnimatorTransition& t : c.AnyStateTransitions())
        if (tests(t)) return true;
    for (int state : from)
        for (const AnimatorTransition& t : c.TransitionsFrom(state))
            if (tests(t)) return true;
    return false;
}

}  // namespace

std::filesystem::path WeaponMoveSet::FileOf(const std::filesystem::path& dataDir,
                                            std::string_view weapon) {
    return dataDir / kFolder / (std::string(weapon) + ".json");
}

std::shared_ptr<const AnimatorController> WeaponMoveSet::Load(const std::filesystem::path& file) {
    std::shared_ptr<const AnimatorController> controller = AnimatorControllerLoader::Load(file);
    // Runs before the controller is handed out, so a caller of Load never receives one that failed
    // a check.
    Validate(*controller, file.string());
    return controller;
}

int WeaponMoveSet::SwingCount(const AnimatorController& c) {
    int n = 0;
    // Counting stops at the first gap: with Attack1, Attack2 and Attack4 the result is 2, and
    // Attack4 is not seen as part of the combo.
    while (c.FindState(SwingName(n + 1)) >= 0)
        ++n;
    return n;
}

void WeaponMoveSet::Validate(const AnimatorController& c, const std::string& file) {
    for (const char* state : {"Idle", "Run", "Stun", "Dance", "Death", "Cast"})
        RequireState(c, file, state);
    for (const char* trigger : {"Attack", "Dance", "Death"})
        RequireParameter(c, file, trigger, Type::Trigger, "trigger");
    RequireParameter(c, file, "IsRun", Type::Bool, "bool");
    RequireParameter(c, file, "IsStun", Type::Bool, "bool");
    RequireParameter(c, file, "MoveSpeed", Type::Float, "float");
    RequireParameter(c, file, "AttackSpeed", Type::Float, "float");

    const int swings = SwingCount(c);
    // Passing this also guarantees that Attack1 and the last swing exist, which the checks below
    // build on.
    if (swings < kMinSwings || swings > kMaxSwings)
        throw ContentError(file, "/states",
                           "a combo of " + std::to_string(kMinSwings) + " to " +
                               std::to_string(kMaxSwings) + " swings Attack1.., found " +
                               std::to_string(swings));
    const int attackSpeed = c.FindParameter("AttackSpeed");
    for (int k = 1; k <= swings; ++k) {
        const AnimatorState& s = RequireState(c, file, SwingName(k));
        // Both sides are parameter indices. AttackSpeed was required above, so the index is a real
        // one and a swing without a speed parameter cannot match it by accident.
        if (s.speedParameter != attackSpeed)
            throw ContentError(file, "/states/" + s.name, s.name + " scaled by \"AttackSpeed\"");
        RequireEvent(s, file, "Hit");
        // A swing may land several hits, but each must carry the same index. In Attack3 k is 3, so
        // every Hit needs the value 2; a single Hit with 3 is refused.
        for (const AnimationEvent& e : s.events)
            if (e.name == "Hit" && e.value != k - 1)
                throw ContentError(file, "/states/" + s.name,
                                   "Hit events of " + s.name + " carrying the combo index " +
                                       std::to_string(k - 1) + ", found " +
                                       std::to_string(e.value));
    }
    // Only the last swing is required to have this event; in a three-swing combo that is Attack3,
    // and the earlier swings are not tested for it.
    RequireEvent(RequireState(c, file, SwingName(swings)), file, "ResetHit");
    RequireEvent(RequireState(c, file, "Run"), file, "Step");
    RequireEvent(RequireState(c, file, "Cast"), file, "CastAbility");

    const int idle = c.FindState("Idle"), run = c.FindState("Run");
    // Only the entry into the first swing is checked; how the combo goes on from Attack1 to
    // Attack2 is left to the controller.
    if (!HasTriggerInto(c, c.FindState("Attack1"), c.FindParameter("Attack"), {idle, run}))
        throw ContentError(file, "/transitions", "a transition into Attack1 on \"Attack\"");
    const int cast = c.FindState("Cast");
    for (std::string_view key : AbilityKeys::All) {
        // Required before the transition test, so that the trigger index looked up next is valid.
        // Each ability key has its own trigger, but they all have to lead into the one Cast state.
        RequireParameter(c, file, key, Type::Trigger, "trigger");
        if (!HasTriggerInto(c, cast, c.FindParameter(key), {idle, run}))
            throw ContentError(file, "/transitions",
                               "a transition into Cast on \"" + std::string(key) + "\"");
    }
}

}  // namespace ab
