/*
 * Gathers the opaque surfaces once on waking and swaps their materials whenever Hide is called.
 */
#include "battle_ui/TransparentWall.h"

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace ab {

void TransparentWall::Awake() {
    if (!surfaces.empty()) return;
    // Renderers without a material, or with one already transparent, are left out and so never
    // change.
    for (MeshRenderer* r : gameObject().GetComponentsInChildren<MeshRenderer>(true))
        if (r->sharedMaterial() && !r->sharedMaterial()->transparent())
            surfaces.push_back(Surface{r, r->sharedMaterial(), nullptr});
}

void TransparentWall::Hide(bool hide) {
    hidden_ = hide;
    for (Surface& s : surfaces) {
        MeshRenderer* r = s.renderer.get();
        if (!r || !s.defaultMaterial) continue;
        // The variant is made at the first hiding and kept, so later switches reuse it.
        if (hide && !s.transparentMaterial)
            s.transparentMaterial = s.defaultMaterial->TransparentVariant();
        r->SetMaterial(hide ? s.transparentMaterial : s.defaultMaterial);
    }
}

}  // namespace ab
