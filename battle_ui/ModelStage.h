#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class RectTransform;

// Stands a 3D model (this object's children, feet at its origin, facing +Z) in front of the
// main camera so that it appears in a screen area of the UI — a portrait drawn by the scene
// renderer beside the UI that frames it. After movement every frame the object is placed
// kDepth world units ahead of the camera, facing it, its origin at the bottom centre of
// `area` and scaled so a model kModelHeight tall fills `fill` of the area's height; the
// `backdrop` (a unit box, optional, not a child) covers the area a little further back, so the
// battle does not show behind the portrait.
class ModelStage : public Component {
public:
    static constexpr float kDepth = 6.f;          // world units in front of the camera
    static constexpr float kBackdropDepth = 8.f;  // behind the model, before the battle
    static constexpr float kModelHeight = 2.1f;   // a character model's height at scale 1
    static constexpr float kFootroom = 0.08f;     // of the area's height, below the feet

    Ref<RectTransform> area;
    Ref<Transform> backdrop;
    float fill = 0.8f;

    void LateUpdate() override { Place(); }
    // Places the model now; false when there is no camera or the area is not on screen.
    bool Place();
};

}  // namespace ab
