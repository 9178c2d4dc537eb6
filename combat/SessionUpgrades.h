#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class Player;
class PlayerController;
class SessionPerk;
class Template;
class UpgradePlacement;

// The level-up panel of an arena scene: turns one pending upgrade choice of the user into an
// offer of three cards, three abilities or three session perks, and applies the card the user
// taps. The panel is this component's object: shown and hidden by activating it. The battle
// flow calls GenerateUpgrades while the panel is hidden and the user has a pending choice, and
// GeneratePerks after a rewarded bonus perk.
//
// Rhythm: `upgrades` counts the offers GenerateUpgrades made in this scene (from 0, every scene
// starts afresh). The 1st, 3rd and 5th are ability offers while the user holds fewer than 3
// abilities; every other offer is a perk offer. GeneratePerks offers perks without counting.
//
// Offers come from the ResourceManager (abilities the user does not own; any perks). A new offer
// replaces the previous one, so a card never shows an ability that an earlier, unanswered offer
// held (it might be owned by now).
class SessionUpgrades : public Component {
public:
    static constexpr int kCards = 3;
    static constexpr int kMaxAbilities = 3;  // ability offers stop once the user holds these

    // ---- set by whoever builds the panel ---------------------------------------------------
    Ref<UpgradePlacement> upgrade1, upgrade2, upgrade3;
    Ref<PlayerController> playerController;  // through which the user's Player is reached

    // ---- set by code -----------------------------------------------------------------------
    int upgrades = 0;                        // offers generated in this scene
    std::vector<SessionPerk*> perks;         // the current perk offer (the registry's perks)
    std::vector<const Template*> abilities;  // the current ability offer (registry templates)
    bool isAbility = false;                  // the current offer is of abilities
    std::function<void(const SessionPerk&)> perkUpgradeEvent;  // after a perk was applied
    std::function<void(const Template&)> abilityUpgradeEvent;  // after an ability was given

    // Builds and shows an offer in the rhythm above. Without a user nothing happens.
    void GenerateUpgrades();
    // Builds and shows a perk offer that does not count in `upgrades`.
    void GeneratePerks();
    // Bound to the three cards with btn 0..2: applies that card of the current offer (a card
    // without an offer does nothing) and hides the panel.
    void Submit(int btn);

    bool IsShown() const;
    ab::Player* User() const;

private:
    std::array<UpgradePlacement*, kCards> Cards() const;
    void OfferAbilities(ab::Player& user);
    void OfferPerks();
    void Show(bool shown);
};

}  // namespace ab
