#pragma once

#include <memory>

#include "combat/CombatantUi.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"

namespace ab {

class FloatingCombatText;
class PlayerBarsIndicator;
class PlayerTextIndicator;

// The floating UI of one combatant (a component on every combatant object, where the Player
// finds it as its CombatantUi): a health bar and a name with the health number that hang over
// the head, and the damage, heal and miss numbers that rise from there.
//
// When created it takes the main camera and the world-space canvas (the object tagged
// "WorldSpaceCanvas") and makes its bar under the canvas's child 0 and its texts under child 1;
// both stay hidden until Setup. While enabled it fills the bar with CurrentHealth / Health and
// writes CurrentHealth as a plain number (87.5 shows "87.5"); after movement both follow
// `target` and face the camera. Combat numbers are made under the canvas itself at `target`.
// Without a canvas (headless runs) it shows nothing and does nothing.
//
// The user's combatant is also shown through what hides it: Setup puts a SeenThrough in the
// user's colour (its ring's) on the model and weapon holders, and takes it off a bot.
class PlayerUi : public Component, public CombatantUi {
public:
    static constexpr int kBarsRow = 0;   // the canvas child holding bars
    static constexpr int kTextsRow = 1;  // the canvas child holding texts

    // ---- set in the combatant template ---------------------------------------------------
    std::shared_ptr<const Template> barsTemplate;    // a PlayerBarsIndicator object
    std::shared_ptr<const Template> textTemplate;    // a PlayerTextIndicator object
    std::shared_ptr<const Template> numberTemplate;  // a FloatingCombatText object
    Ref<Transform> target;                           // the anchor above the head

    static constexpr float kSilhouetteAlpha = 0.72f;  // of the user's colour, over what hides it

    // ---- set by code ---------------------------------------------------------------------
    Ref<Transform> cam;
    Ref<GameObject> canvas;
    Ref<PlayerBarsIndicator> barsIndicator;
    Ref<PlayerTextIndicator> textIndicator;
    // The record shown; owned by the combatant (Player::Info), which calls Setup again whenever
    // it takes another record. None before the first Setup.
    const PlayerInfo* info = nullptr;

    // ---- CombatantUi ---------------------------------------------------------------------
    void Setup(PlayerInfo& info) override;
    void Hide() override;
    void DisplayDamage(int value, bool isCritical, bool isSelfDamage) override;
    void DisplayMiss(bool isSelfDamage) override;
    void DisplayHeal(int value) override;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowIndicators(bool show);
    void ShowSilhouette(bool show, const Color& color);
    FloatingCombatText* SpawnNumber();
    const Transform& Anchor() const;
};

}  // namespace ab
