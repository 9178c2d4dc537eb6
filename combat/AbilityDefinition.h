#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "art/effects/EffectLooks.h"
#include "combat/AbilityRange.h"
#include "combat/ImpactMod.h"

namespace ab {

// The tuning of one ability template, read from data/combat/abilities.json (its schema is
// described at the top of that file). AbilityTemplates turns it into a template.
//
// Loading checks more than types and ranges, so an ability that cannot work is refused:
//   - keys are unique and the template count lets an offer of 3 exist even for a user holding
//     2 abilities (kMinAbilities);
//   - the animation trigger is one every weapon's move set answers with its cast (AbilityKeys);
//   - the icon is a drawn upgrade picture or a built-in icon, the looks are effect looks;
//   - the ability acts for at least one physics step, and its main effect lasts at least as
//     long as it acts (the ability comes to rest when the effect's time runs out);
//   - every effect does something for its mechanic (a buff's effects land on the caster, the
//     others' on targets; a trap's only through its snare).
struct AbilityDefinition {
    static constexpr const char* kFileName = "combat/abilities.json";
    // A user with 2 abilities is offered 3 more it does not own.
    static constexpr int kMinAbilities = 5;
    static constexpr float kMinActingSeconds = 0.1f;  // several physics steps of 0.02 s

    std::string descriptionKey;  // also the template's name and identity
    Mechanics mechanic = Mechanics::Melee;
    float damage = 0;  // a multiple of the caster's Damage
    float distance = 0;
    bool passThroughWalls = false;
    bool passThroughPlayers = false;
    float duration = 0;  // seconds
    float cooldown = 1;  // seconds
    AbilityRange range;
    float mainFxDuration = 0;  // seconds
    float hitFxDuration = 0;   // seconds
    EffectKind mainLook = EffectKind::Hit;
    Vec3 mainFxCenter{0};    // the overlap centre, local to the ability (the caster's feet)
    Vec3 mainLookOrigin{0};  // where the look's own origin sits, local to the ability
    std::optional<EffectKind> hitLook;
    Vec3 hitFxPosition{0};  // local to the target
    std::string animationTrigger;
    std::string icon;
    std::vector<ImpactMod> effects;        // the Modificators, in order
    std::optional<float> snareArmSeconds;  // Trap: the laid trap springs after this delay

    static std::vector<AbilityDefinition> Load(const std::filesystem::path& file);
    static std::vector<AbilityDefinition> Parse(const nlohmann::json& doc,
                                                const std::string& fileName);
};

}  // namespace ab
