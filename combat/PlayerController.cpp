/*
 * Connects the on-screen joystick and ability buttons to the user's combatant. Start finds it by
 * tag and SetPlayer binds it; from then on Update shows the cooldowns and FixedUpdate turns the
 * stick into movement. Moves, attacks and abilities pass through CanAct first, so a missing, dead
 * or dancing user ignores input.
 */
#include "combat/PlayerController.h"

#include "combat/Ability.h"
#include "combat/Player.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/VirtualJoystick.h"

namespace ab {
namespace {

constexpr const char* kUserTag = "Player";
const Vec3 kWorldForward{0, 0, 1};
const Vec3 kWorldRight{1, 0, 0};

}  // namespace

void PlayerController::Start() {
    GameObject* user = engine().FindWithTag(kUserTag);
    SetPlayer(user ? user->GetComponent<ab::Player>() : nullptr);
}

void PlayerController::SetPlayer(ab::Player* player) {
    // The former user gives up its fine avoidance, unless the same player is being set again.
    if (ab::Player* old = player_.get(); old && old != player && old->Agent)
        old->Agent->detailFocus = false;
    player_ = player;
    // The crowd around the user is the one on screen: it gets the finest avoidance.
    if (player && player->Agent) player->Agent->detailFocus = true;
    NewAbilityNotify();
}

// The index is not checked: it must be from 0 to below kAbilitySlots, as in the loops here. The
// same holds for AbilityIcon and AbilityCooldown.
Button* PlayerController::AbilityButton(int index) const {
    const std::array<Button*, kAbilitySlots> buttons{abilityBtn1.get(), abilityBtn2.get(),
                                                     abilityBtn3.get()};
    return buttons[static_cast<size_t>(index)];
}

Image* PlayerController::AbilityIcon(int index) const {
    const std::array<Image*, kAbilitySlots> icons{abilityImg1.get(), abilityImg2.get(),
                                                  abilityImg3.get()};
    return icons[static_cast<size_t>(index)];
}

Image* PlayerController::AbilityCooldown(int index) const {
    const std::array<Image*, kAbilitySlots> fills{abilityCd1.get(), abilityCd2.get(),
                                                  abilityCd3.get()};
    return fills[static_cast<size_t>(index)];
}

// Has to run after the user's abilities change for a new one to appear. It only fills and shows
// slots, and never hides a button.
void PlayerController::NewAbilityNotify() {
    const ab::Player* user = player_.get();
    if (!user) return;
    for (int k = 0; k < kAbilitySlots && k < static_cast<int>(user->Abilities.size()); ++k) {
        const Ability* ability = user->Abilities[static_cast<size_t>(k)].get();
        if (!ability) continue;
        if (Image* icon = AbilityIcon(k)) icon->sprite = ability->icon;
        if (Button* button = AbilityButton(k)) button->gameObject().SetActive(true);
    }
}

bool PlayerController::CanAct() const {
    const ab::Player* user = player_.get();
    return user && !user->IsDead && !user->IsDancig;
}

void PlayerController::Update() {
    const ab::Player* user = player_.get();
    for (int k = 0; k < kAbilitySlots; ++k) {
        // Without a user each slot shows a full cooldown and its button is disabled. The exact
        // test against 0 matches the one in Player::UseAbility.
        const float fill = user ? user->AbilityCooldown(k) : 1.f;
        if (Image* cd = AbilityCooldown(k)) cd->fillAmount = fill;
        if (Button* button = AbilityButton(k)) button->interactable = fill == 0.f;
    }
}

void PlayerController::FixedUpdate() {
    if (CanAct()) Move();
}

void PlayerController::Move() {
    ab::Player& user = *player_.get();
    const VirtualJoystick* stick = joystick.get();
    // The stick maps to fixed world axes, up to +z and right to +x, whichever way the user faces.
    const Vec3 d =
        stick ? kWorldForward * stick->Vertical() + kWorldRight * stick->Horizontal() : Vec3{0};
    const bool moving = glm::length(d) > 0.f;
    if (moving) {
        const float speed = user.Agent ? user.Agent->speed : 0.f;
        Transform& t = user.transform();
        // Normalizing makes any tilt move at full speed: (0.3, 0.4) becomes (0.6, 0.8). At speed 5
        // and a step of 0.02 seconds that is 0.1 units. Player::Update sets the agent's speed to 0
        // during a stun, so a stunned user turns but stays in place.
        t.SetPosition(t.position() + glm::normalize(d) * speed * Time::deltaTime());
        t.SetRotation(Mathf::LookRotation(d));
    }
    // Also called when the stick is at rest, since that is what ends the run animation.
    user.AnimateMove(moving);
}

void PlayerController::Attack() {
    // CanAct has already established that player_ is set, so it can be used directly.
    if (CanAct()) player_->UseAttack();
}

void PlayerController::UseAbility(int index) {
    if (CanAct()) player_->UseAbility(index);
}

}  // namespace ab
