/*
 * Runs a chest from its first hit to its removal and keeps its health bar in place. Awake creates
 * the bar under the world-space canvas, LateUpdate moves it, and Hit counts down, updates it and
 * finally opens the chest. The bar is optional: without it, hits and the reward work the same.
 */
#include "combat/Chest.h"

#include "combat/CharacterSounds.h"
#include "combat/ChestIndicator.h"
#include "combat/Player.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"

namespace ab {
namespace {

constexpr int kChestIndicatorRow = 0;  // child of the world-space canvas holding chest bars

}  // namespace

void Chest::Awake() {
    if (Camera* cam = Camera::Main(engine())) cam_ = &cam->transform();
    animator_ = GetComponent<Animator>();
    GameObject* canvas = engine().FindWithTag("WorldSpaceCanvas");
    canvas_ = canvas;
    if (canvas && indicatorTemplate && canvas->transform().childCount() > kChestIndicatorRow) {
        GameObject* made = indicatorTemplate->Instantiate(
            engine(), canvas->transform().GetChild(kChestIndicatorRow));
        indicator_ = made->GetComponent<ChestIndicator>();
    } else if (indicatorTemplate) {
        Log::Warn("chest '{}': no world-space canvas row for its indicator", gameObject().name());
    }
}

// Runs after the frame's updates, so the bar takes the target's latest position. Copying the
// camera's rotation keeps it facing the view.
void Chest::LateUpdate() {
    ChestIndicator* ind = indicator_.get();
    if (!ind) return;
    // Looks the camera up again whenever the reference is empty, for instance if none existed at
    // Awake.
    if (!cam_)
        if (Camera* cam = Camera::Main(engine())) cam_ = &cam->transform();
    ind->transform().SetPosition((target ? *target : transform()).position());
    if (const Transform* cam = cam_.get()) ind->transform().SetRotation(cam->rotation());
}

void Chest::Hit(Player* player) {
    // The opened chest remains in the scene for a while; this keeps it from paying out twice.
    if (hits <= 0) return;
    hits -= 1;
    if (hits > 0) {
        if (animator_) animator_->SetTrigger(HitChest);
        CharacterSounds::PlayAt(CombatClip::ChestHit, transform().position());
        // The cast avoids integer division: one hit left of two gives 0.5, not 0.
        if (ChestIndicator* ind = indicator_.get())
            ind->health = static_cast<float>(hits) / static_cast<float>(MaxHits);
        return;
    }
    if (animator_) animator_->SetTrigger(OpenChest);
    CharacterSounds::PlayAt(CombatClip::ChestOpen, transform().position());
    if (player) player->PickUpChest();
    SetEnabled(false);
    if (ChestIndicator* ind = indicator_.get()) {
        ind->health = 0;
        ind->gameObject().SetActive(false);  // gone from view now, removed at the frame's end
        engine().Destroy(&ind->gameObject());
    }
    engine().Destroy(&gameObject(), kOpenedSeconds);
}

}  // namespace ab
