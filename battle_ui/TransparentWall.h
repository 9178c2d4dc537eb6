#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class Material;
class MeshRenderer;

// A wall or obstacle that turns see-through while it stands between the camera and the user
// (HideWalls decides when). Every renderer of the object and its children switches between its
// own material (`defaultMaterial`) and a see-through copy of it (`transparentMaterial`, made
// from the default on first need unless the scene set one).
class TransparentWall : public Component {
public:
    struct Surface {
        Ref<MeshRenderer> renderer;
        std::shared_ptr<Material> defaultMaterial;
        std::shared_ptr<Material> transparentMaterial;
    };
    // Taken when the wall wakes, unless the scene filled it.
    std::vector<Surface> surfaces;

    void Hide(bool hide);
    bool hidden() const { return hidden_; }

    void Awake() override;

private:
    bool hidden_ = false;
};

}  // namespace ab
