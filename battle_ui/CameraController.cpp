#include "battle_ui/CameraController.h"

#include <cmath>

#include "combat/Player.h"
#include "combat/PlayerController.h"
#include "platform/core/Time.h"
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
    const Vec3 at = user->transform().position();
    Vec3 wanted{0};
    if (const Transform* place = keepInView.get()) {
        const Vec3 d = place->position() - at;
        wanted = Vec3{d.x, 0, d.z} * kKeepInViewShare;
        const float length = std::sqrt(wanted.x * wanted.x + wanted.z * wanted.z);
        if (length > kMaxLookAheadMeters) wanted *= kMaxLookAheadMeters / length;
    }
    const Vec3 step = wanted - ahead_;
    const float stepLength = std::sqrt(step.x * step.x + step.z * step.z);
    const float most = kLookAheadSpeed * Time::deltaTime();
    ahead_ = stepLength <= most ? wanted : ahead_ + step * (most / stepLength);
    transform().SetPosition(at + ahead_ + offset);
}

}  // namespace ab
