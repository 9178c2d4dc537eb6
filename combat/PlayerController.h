#pragma once

#include <array>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class Button;
class Image;
class Player;
class VirtualJoystick;

// The user's on-screen controls: the joystick moves the user's combatant along the world axes
// (screen-independent), the attack button swings, and the three ability buttons cast the
// user's abilities 1..3 and show their cooldowns. Lives once in an arena scene's UI; the
// widgets are set by whoever builds the HUD (PlayerControlsHud in the game).
//
// Movement happens in the physics step: any deflection moves at the combatant's full agent
// speed (0 while stunned), so a half-deflected stick is as fast as a full one. Nothing moves,
// swings or casts while the user is missing, dead or dancing.
class PlayerController : public Component {
public:
    static constexpr int kAbilitySlots = 3;

    // ---- set by the HUD builder ------------------------------------------------------------
    Ref<VirtualJoystick> joystick;
    Ref<Button> abilityBtn1, abilityBtn2, abilityBtn3;  // hidden until the ability exists
    Ref<Image> abilityImg1, abilityImg2, abilityImg3;   // the abilities' icons
    Ref<Image> abilityCd1, abilityCd2, abilityCd3;      // radial fills: 1 just used, 0 ready

    // The user's combatant (none before the scene starts or once it is gone).
    ab::Player* Player() const { return player_.get(); }
    // Drives `player` from now on and shows its abilities.
    void SetPlayer(ab::Player* player);
    // Shows the button and icon of every ability the user holds (slot k for the k-th ability);
    // buttons of missing abilities are left as they are. Called after every ability upgrade.
    void NewAbilityNotify();
    // Bound to the attack button.
    void Attack();
    // Bound to the ability buttons, index 0..2.
    void UseAbility(int index);

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

private:
    bool CanAct() const;
    void Move();
    Button* AbilityButton(int index) const;
    Image* AbilityIcon(int index) const;
    Image* AbilityCooldown(int index) const;

    Ref<ab::Player> player_;
};

}  // namespace ab
