#pragma once

#include <vector>

#include "platform/physics/RaycastHit.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Ref.h"

namespace ab {

// See-through walls (on the camera): every frame, after the camera has followed the user, a ray
// from the camera to the user (the object tagged "Player", found when this starts) collects
// every solid collider on `layerMask` in between. Walls hit that carry a TransparentWall turn
// see-through and are remembered in `hiddenObjects`; remembered walls no longer hit turn back.
class HideWalls : public Component {
public:
    LayerMask layerMask = Layers::Bit(Layers::kWalls);
    Ref<Transform> player;
    std::vector<Ref<Transform>> hiddenObjects;

    void Start() override;
    void LateUpdate() override;

private:
    std::vector<RaycastHit> rayHits_;  // this frame's query, reused
    std::vector<Transform*> hits_;     // this frame's walls, reused
};

}  // namespace ab
