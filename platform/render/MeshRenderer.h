#pragma once

#include <memory>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace ab {

// Draws a mesh with a material at its object's transform. Nothing is drawn while the object is
// inactive, the component disabled, `visible` false, or the mesh or material missing.
//
// Materials: sharedMaterial() is the material as assigned (possibly shared with other
// renderers); material() gives this renderer its own copy on first use (so colouring one
// combatant's ground ring leaves the others alone). SetMaterial replaces both.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material)
        : mesh_(std::move(mesh)), material_(std::move(material)) {}

    bool visible = true;
    // Puts a soft blob shadow on the ground under this renderer's footprint (props, chests,
    // obstacles). Characters use one BlobShadow on their model instead.
    bool castShadow = false;

    const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    // This renderer's private material (a copy made on the first call after an assignment).
    // Nullptr when no material is set.
    Material* material();
    void SetMaterial(std::shared_ptr<Material> material) {
        material_ = std::move(material);
        ownsMaterial_ = false;
    }
    bool ownsMaterial() const { return ownsMaterial_; }

    // Convenience for the common case: this renderer's own colour.
    void SetColor(const Color& color);

private:
    std::shared_ptr<const Mesh> mesh_;
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
};

}  // namespace ab
