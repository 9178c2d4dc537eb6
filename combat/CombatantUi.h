#pragma once

namespace ab {

class PlayerInfo;

// The floating UI over one combatant (health bar, name, combat numbers), as the combatant sees
// it. The battle UI implements it with a component on the combatant object; the Player finds it
// there (GetComponent) and calls it. The display calls come only when the user is the victim or
// the attacker, heals only for the user; isSelfDamage is true when the victim is the user.
class CombatantUi {
public:
    virtual void Setup(PlayerInfo& info) = 0;  // placed or revived: show the indicators
    virtual void Hide() = 0;                   // died: hide them
    virtual void DisplayDamage(int value, bool isCritical, bool isSelfDamage) = 0;
    virtual void DisplayMiss(bool isSelfDamage) = 0;
    virtual void DisplayHeal(int value) = 0;

protected:
    ~CombatantUi() = default;
};

}  // namespace ab
