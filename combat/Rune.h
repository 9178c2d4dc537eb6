#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/scene/Component.h"

namespace ab {

// A power-up lying on the arena, picked up by walking into its trigger collider. Any living
// combatant takes it, except that a heal stays on the field while the combatant is at full
// health; a combatant standing on a heal takes it as soon as it is no longer at full health. Taking
// it applies it (Player::ApplyRune) and destroys the rune; whenever the rune object is destroyed,
// for whatever reason, `pickUp` is told (the arena forgets the rune).
class Rune : public Component {
public:
    enum class Type : std::int32_t {
        Damage = 0,
        Haste = 1,
        MinorHeal = 2,
        MajorHeal = 3,
        Armor = 4
    };

    explicit Rune(Type t = Type::Damage) : type(t) {}

    Type type;
    std::function<void(Rune&)> pickUp;  // set by ArenaController::RuneAppear

    // True once a combatant has taken it (it is gone at the end of the frame).
    bool taken() const { return taken_; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnDestroy() override;

private:
    void TryTake(Collider& other);

    bool taken_ = false;
};

constexpr std::string_view EnumName(Rune::Type t) {
    switch (t) {
        case Rune::Type::Damage:
            return "Damage";
        case Rune::Type::Haste:
            return "Haste";
        case Rune::Type::MinorHeal:
            return "MinorHeal";
        case Rune::Type::MajorHeal:
            return "MajorHeal";
        case Rune::Type::Armor:
            return "Armor";
    }
    return "";
}

}  // namespace ab
