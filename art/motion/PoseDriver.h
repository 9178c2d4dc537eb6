#pragma once

#include <array>
#include <optional>

#include "art/models/WeaponKind.h"
#include "art/motion/Pose.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class Animator;
class BlobShadow;
class Transform;

// Poses the character model it is attached to (the model's root object) from the animation state
// of the combatant: the Animator on the nearest ancestor, read after the animators advance
// (LateUpdate). The state name picks the pose ("Idle", "Run", "Attack1" … "Attack4", "Cast",
// "Stun", "Dance", "Death"; see PoseLibrary) and its normalized time the moment within it; a
// cross-fading transition blends the two states. Swings depend on the weapon family: set
// `weaponKind`, or leave it empty and the driver recognises the catalogue weapon held under the
// model's "RightHand" joint or under `handSocket`.
//
// Joint motion is eased towards the target pose with `smoothingPerSecond` so snapping
// transitions read as quick moves; 0 applies poses exactly.
//
// Sinking: while the state is "Death" and the combatant's object lowers itself into the floor,
// the model's blob shadow fades out over kShadowFadeDepth. Without an Animator the model idles.
//
// Posing is purely visual: it runs only while the engine has a system drawing the scene
// (Engine::sceneDrawn); a headless run leaves the model (and `handSocket`) where they are.
class PoseDriver : public Component {
public:
    static constexpr float kShadowFadeDepth = 0.6f;  // world units below the resting height

    std::optional<WeaponKind> weaponKind;
    // An attach point outside the model (the rig's right hand) placed at the "RightHand" joint's
    // world pose after every pose, so a weapon under it follows the swing. Optional.
    Ref<Transform> handSocket;
    float smoothingPerSecond = 18.f;

    void Awake() override;
    // Shown again, perhaps worn by another combatant now (ModelShelf): the animator, weapon,
    // pose and shadow are looked at afresh, and the first pose is taken at once.
    void OnEnable() override;
    void LateUpdate() override;

    // Applies a pose at once (tools, previews and tests); LateUpdate uses the same path.
    void ApplyPose(const Pose& pose);
    // The weapon family used for swings right now.
    WeaponKind CurrentWeaponKind();
    bool rigged() const { return joints_[0] != nullptr; }

private:
    struct Target {
        std::array<Quat, kJointCount> rotation;
        Vec3 hipsOffset{0};
        Quat rootRotation{1, 0, 0, 0};
        Vec3 rootOffset{0};
    };
    static Target ToTarget(const Pose& pose);
    static Target Blend(const Target& a, const Target& b, float t);
    void Apply(const Target& target);
    void UpdateSinking(bool dead);
    void PlaceSocket();

    std::array<Transform*, kJointCount> joints_{};  // owned by the model, which owns this
    Vec3 hipsRest_{0};
    Ref<Animator> animator_;
    Ref<BlobShadow> shadow_;
    float shadowOpacity_ = 0;
    float restingY_ = 0;
    bool hasResting_ = false;
    std::optional<Target> current_;
    Ref<Transform> weaponSeen_;
    WeaponKind weaponSeenKind_ = WeaponKind::Sword;
};

}  // namespace ab
