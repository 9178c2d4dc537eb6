#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "services/StringValueAttribute.h"

namespace ab {

// A passive stat boost for the rest of a battle, offered at a level-up. Lives as a component on
// a perk template object of the ResourceManager registry; PlayerInfo::AddPerk applies it.
class SessionPerk : public Component {
public:
    enum class Modificator : std::int32_t {
        Health = 0,       // + round(value × maximum health), current health alike
        Damage = 1,       // + round(value × damage)
        AttackSpeed = 2,  // × (1 + value)
        CritChance = 3,   // + value (absolute probability)
        Bleed = 4,        // + value
        Vampirism = 5,    // + value
        MoveSpeed = 6,    // × (1 + value)
    };

    SessionPerk() = default;
    SessionPerk(Modificator m, float v, std::string key = {})
        : modificator(m), value(v), descriptionKey(std::move(key)) {}

    Modificator modificator = Modificator::Health;
    float value = 0;             // a fraction for percentage perks, a probability for chances
    std::string icon;            // sprite name shown on the card
    std::string descriptionKey;  // localization key of the card text ("perk_health" …)

    // The kind's text in analytics ("skill_name" of "skill_upgrade"), through EnumHelper.
    friend constexpr std::span<const StringValueAttribute<Modificator>> StringValues(Modificator) {
        return kModificatorTexts;
    }
    static constexpr StringValueAttribute<Modificator> kModificatorTexts[] = {
        {Modificator::Health, "health"},
        {Modificator::Damage, "damage"},
        {Modificator::AttackSpeed, "attack_speed"},
        {Modificator::CritChance, "crit_chance"},
        {Modificator::Bleed, "bleed_chance"},
        {Modificator::Vampirism, "vampirism"},
        {Modificator::MoveSpeed, "move_speed"}};
};

constexpr std::string_view EnumName(SessionPerk::Modificator m) {
    using M = SessionPerk::Modificator;
    switch (m) {
        case M::Health:
            return "Health";
        case M::Damage:
            return "Damage";
        case M::AttackSpeed:
            return "AttackSpeed";
        case M::CritChance:
            return "CritChance";
        case M::Bleed:
            return "Bleed";
        case M::Vampirism:
            return "Vampirism";
        case M::MoveSpeed:
            return "MoveSpeed";
    }
    return "";
}

}  // namespace ab
