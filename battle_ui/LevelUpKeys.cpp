/*
 * Turns three number keys or three pad buttons into card picks while the offer panel is shown.
 * Update reads input first, then may ask a hidden panel for an offer, and last matches the stash
 * of ability buttons to the panel's visibility. The order matters: detached_ is set at the end of
 * a frame, so a panel first seen shown in one frame takes picks from the next. OnDestroy goes
 * through Reattach as well, so the router gets its buttons back.
 */
#include "battle_ui/LevelUpKeys.h"

#include "combat/Player.h"
#include "combat/PlayerInfo.h"
#include "combat/SessionUpgrades.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Engine.h"
#include "platform/ui/ControlsRouter.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/UiSystem.h"

namespace ab {
namespace {

constexpr std::array<Key, 3> kCardKeys{Key::Num1, Key::Num2, Key::Num3};
constexpr std::array<PadButton, 3> kCardPads{PadButton::X, PadButton::Y, PadButton::B};

}  // namespace

LevelUpKeys* LevelUpKeys::Install(Engine& e, SessionUpgrades& panel, ControlsRouter* router,
                                  bool opensOffers) {
    Engine::BuildScope scope(e);
    auto* focus = panel.gameObject().AddComponent<FocusGroup>();
    focus->pressNeedsOutline = true;
    focus->armOnRelease = true;
    auto* keys = e.CreateObject("LevelUpKeys")->AddComponent<LevelUpKeys>();
    keys->upgrades = &panel;
    keys->router = router;
    keys->opensOffers = opensOffers;
    return keys;
}

void LevelUpKeys::Update() {
    SessionUpgrades* panel = upgrades.get();
    if (!panel) return;
    if (panel->IsShown()) {
        // Only an offer already on screen at the start of the frame takes a key: the press
        // that may have opened it this frame belongs to the fight.
        // The panel's own group keeps the controls too; only another panel over it covers it.
        const UiSystem* ui = engine().Service<UiSystem>();
        const FocusGroup* top = ui ? ui->TopFocusGroup() : nullptr;
        const bool covered =
            top && top->capturesControls && &top->gameObject() != &panel->gameObject();
        if (const InputSystem* input = InputSystem::Of(engine()); input && detached_ && !covered) {
            const InputState& s = input->state();
            // The index k ties key, pad button and card together: Num2 or Y gives k = 1 and
            // submits 1. The break lets one pick through per frame, even when two keys go down
            // together.
            for (int k = 0; k < 3; ++k)
                if (s.GetKeyDown(kCardKeys[k]) || s.GetPadButtonDown(kCardPads[k])) {
                    panel->Submit(k);
                    break;
                }
        }
    } else if (opensOffers) {
        const Player* user = panel->User();
        if (user && user->Info && user->Info->AvailableUpgrades > 0) panel->GenerateUpgrades();
    }
    // Asked afresh, since Submit or GenerateUpgrades above may have changed the answer within this
    // frame.
    if (panel->IsShown())
        Detach();
    else
        Reattach();
}

// The detached_ test keeps a second call from stashing the nulls the first one wrote, which would
// lose the router's buttons.
void LevelUpKeys::Detach() {
    ControlsRouter* r = router.get();
    if (detached_ || !r) return;
    for (size_t k = 0; k < stashed_.size(); ++k) {
        stashed_[k] = r->abilityButtons[k];
        r->abilityButtons[k] = nullptr;
    }
    detached_ = true;
}

void LevelUpKeys::Reattach() {
    if (!detached_) return;
    if (ControlsRouter* r = router.get())
        for (size_t k = 0; k < stashed_.size(); ++k)
            r->abilityButtons[k] = stashed_[k];
    detached_ = false;
}

}  // namespace ab
