#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Mathf.h"

namespace ab {

// The physical make-up of a combatant and its effects, from data/combat/combatant.json.
//
// Schema (every member required; "//" members are comments; anything else is an error):
//   { "body":    { "radius": 0.1..2, "height": 0.5..5, "mass": 0.1..500, "drag": 0..100 },
//     "agent":   { "radius": 0.1..2, "height": 0.5..5, "acceleration": 1..500,
//                  "angularSpeed": 1..5000 },
//     "rightHand": [x, y, z],                   the weapon point without a model joint, -3..3
//     "effectSeconds": { "blood", "levelUp", "stunned", "yellowUp", "greenUp", "redUp",
//                        "damageRune", "hasteRune": 0.05..60 },   ReusableFx lifetimes
//     "rune":    { "triggerRadius": 0.1..5, "height": 0..3 },     pickup trigger and its centre
//     "tutorialCharacter": a catalogue character name }
// Units: world units (metres), kilograms, seconds, degrees per second; drag in 1/s.
// A fault throws ContentError naming the file, the place and what was expected.
struct CombatantTuning {
    static constexpr const char* kFileName = "combat/combatant.json";

    struct Body {
        float radius = 0.45f, height = 1.9f, mass = 1.f, drag = 10.f;
    } body;
    struct Agent {
        float radius = 0.5f, height = 2.f, acceleration = 40.f, angularSpeed = 720.f;
    } agent;
    Vec3 rightHand{0.35f, 1.f, 0.25f};
    struct EffectSeconds {
        float blood = 0.6f, levelUp = 1.5f, stunned = 1.f, yellowUp = 1.2f, greenUp = 1.2f,
              redUp = 1.f, damageRune = 8.f, hasteRune = 8.f;
    } effectSeconds;
    struct RuneShape {
        float triggerRadius = 0.8f, height = 0.5f;
    } rune;
    std::string tutorialCharacter = "Warrior";

    static CombatantTuning Load(const std::filesystem::path& file);
    static CombatantTuning Parse(const nlohmann::json& doc, const std::string& fileName);
};

}  // namespace ab
