#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/AnimatorController.h"

namespace ab {

// A weapon's animation controller (data/animation/weapons/<weapon>.json on top of
// combatant_base.json), loaded and checked against what the combatant code relies on:
//   - the states Idle, Run, Stun, Dance, Death and Cast, and the swings Attack1 … AttackN with
//     N from 2 to 4;
//   - the parameters Attack, Dance, Death (triggers), IsRun, IsStun (bools), MoveSpeed and
//     AttackSpeed (floats), and one trigger per ability key (AbilityKeys);
//   - every swing scaled by AttackSpeed and landing at least one Hit whose value is its combo
//     index (0 for Attack1, 1 for Attack2 …), the last swing ending with a ResetHit;
//   - Step events in Run, a CastAbility event in Cast, a transition into Attack1 on Attack and
//     into Cast on every ability trigger.
// A controller that misses any of it throws ContentError naming the file and what is missing.
class WeaponMoveSet {
public:
    static constexpr const char* kFolder = "animation/weapons";
    static constexpr int kMinSwings = 2;
    static constexpr int kMaxSwings = 4;

    // data/animation/weapons/<weapon>.json under `dataDir`.
    static std::filesystem::path FileOf(const std::filesystem::path& dataDir,
                                        std::string_view weapon);
    // Loads and checks one controller. Throws ContentError.
    static std::shared_ptr<const AnimatorController> Load(const std::filesystem::path& file);
    static void Validate(const AnimatorController& controller, const std::string& fileName);
    // The number of consecutive swings Attack1, Attack2 … the controller has.
    static int SwingCount(const AnimatorController& controller);
};

}  // namespace ab
