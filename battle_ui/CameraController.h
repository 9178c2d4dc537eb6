#pragma once

#include "platform/core/Mathf.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class Camera;
class Player;
class PlayerController;

// The follow camera (on the camera object). The scene places the camera where it should sit
// relative to a user standing at the origin; when it starts, that position becomes `offset` and
// the camera moves to the user + offset. After movement every frame, while the user's combatant
// exists and is alive, the camera sits at the user + offset: no smoothing, the rotation never
// changes, and after the user's death it stays where it was.
//
// The user is the one `playerController` drives; without a controller (or before it found the
// user) it is the Player on the object tagged "Player".
//
// With `keepInView` (the bonus island's portal) the camera also looks towards that place: it
// follows the point kKeepInViewShare of the way from the user to it on the ground, at most
// kMaxLookAheadMeters from the user, so both stay on the screen. The look ahead changes at
// kLookAheadSpeed, so the view glides to it instead of jumping.
class CameraController : public Component {
public:
    static constexpr float kKeepInViewShare = 0.5f;
    static constexpr float kMaxLookAheadMeters = 3.5f;
    static constexpr float kLookAheadSpeed = 6.f;  // metres per second

    Ref<PlayerController> playerController;
    Vec3 offset{0};
    Ref<Camera> cam;
    Ref<Transform> keepInView;

    // The user's combatant, or nullptr.
    Player* User() const;

    void Start() override;
    void LateUpdate() override;

private:
    Vec3 ahead_{0};  // the look ahead now, on the ground
};

}  // namespace ab
