/*
 * Copies the assigned material on first private access, so a colour change reaches this renderer
 * alone; without a material, nothing happens.
 */
#include "platform/render/MeshRenderer.h"

namespace ab {

Material* MeshRenderer::material() {
    if (!material_) return nullptr;
    if (!ownsMaterial_) {
        material_ = std::make_shared<Material>(*material_);
        ownsMaterial_ = true;
    }
    return material_.get();
}

void MeshRenderer::SetColor(const Color& color) {
    if (Material* m = material()) m->color = color;
}

}  // namespace ab
