#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class CameraController;
class GameObject;
class Text;
class Transform;

// Shows the way off the bonus island (a component on the island's portal). Once the stage flags
// have gone after the user's arrival (Point), the follow camera also keeps the portal in view
// and a bobbing arrow before the portal points into it, over "walk into the portal" in the
// player's language, until the user stands at it. Its widgets hang on the world-space canvas's text
// row and face the camera, like the vendors' labels.
class PortalGuide : public Component {
public:
    static constexpr float kAhead = 1.6f;   // world units before the portal, the side it faces
    static constexpr float kHeight = 0.2f;  // world units above its base
    static constexpr float kReachedMeters = 1.5f;  // the guide goes once the user is this near

    Ref<CameraController> camera;  // the follow camera that keeps the portal in view

    void Point();
    bool isPointing() const;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Ref<GameObject> widget_;
    Ref<Transform> arrow_;
    Ref<Text> hint_;
    Ref<Transform> view_;
};

}  // namespace ab
