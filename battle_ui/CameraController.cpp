/*
 * Keeps the camera at a fixed offset from the user's combatant, looked up anew each frame.
 */
#include "battle_ui/CameraController.h"

#include "combat/Player.h"
#include "combat/PlayerController.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"

namespace ab {

Player* CameraController::User() const {
    if (PlayerController* controller = playerController.get())
        if (Player* p = controller->Player()) return p;
    GameObject* tagged = engine().FindWithTag("Player");
    return tagged ? tagged->GetComponent<Player>() : nullptr;
}

void CameraController::Start() {
    cam = GetComponent<Camera>();
    // The offset must be read before the camera is moved below. If there is no user yet, the
    // camera stays put and LateUpdate picks the user up later.
    offset = transform().position();
    if (const Player* user = User()) transform().SetPosition(user->transform().position() + offset);
}

void CameraController::LateUpdate() {
    const Player* user = User();
    if (!user || user->IsDead) return;
    transform().SetPosition(user->transform().position() + offset);
}

}  // namespace ab
