#include "battle_ui/TransparentWall.h"

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace ab {

void TransparentWall::Awake() {
    if (surfaces.empty())
        for (MeshRenderer* r : gameObject().GetComponentsInChildren<MeshRenderer>(true))
            if (r->sharedMaterial() && !r->sharedMaterial()->transparent())
                surfaces.push_back(Surface{r, r->sharedMaterial(), nullptr});
    // Made now, with the scene, so the fight's first look through a wall allocates nothing.
    for (Surface& s : surfaces)
        if (s.defaultMaterial && !s.transparentMaterial)
            s.transparentMaterial = s.defaultMaterial->TransparentVariant();
}

void TransparentWall::Hide(bool hide) {
    hidden_ = hide;
    for (Surface& s : surfaces) {
        MeshRenderer* r = s.renderer.get();
        if (!r || !s.defaultMaterial) continue;
        if (hide && !s.transparentMaterial)  // a surface added after the wall woke
            s.transparentMaterial = s.defaultMaterial->TransparentVariant();
        r->SetMaterial(hide ? s.transparentMaterial : s.defaultMaterial);
    }
}

}  // namespace ab
