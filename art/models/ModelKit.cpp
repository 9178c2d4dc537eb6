/*
 * Turns a local pose written as position, size and Euler degrees into a child object. Part and
 * Joint share that path through Euler, and Part then adds a scale and a renderer.
 */
#include "art/models/ModelKit.h"

#include "platform/core/Mathf.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"

namespace ab {

// In the product the rightmost factor acts first, so a vector is rolled, then pitched, then yawed.
// For example {90, 30, 0} pitches +Y onto +Z and then swings it 30 degrees towards +X.
Quat ModelKit::Euler(const Vec3& d) {
    return Mathf::AngleAxis(glm::radians(d.y), Vec3{0, 1, 0}) *
           Mathf::AngleAxis(glm::radians(d.x), Vec3{1, 0, 0}) *
           Mathf::AngleAxis(glm::radians(d.z), Vec3{0, 0, 1});
}

GameObject* ModelKit::Part(Transform& parent, std::string name,
                           const std::shared_ptr<const Mesh>& mesh,
                           const std::shared_ptr<Material>& material, const Vec3& position,
                           const Vec3& size, const Vec3& eulerDegrees) const {
    GameObject* o = engine_.CreateObject(std::move(name), &parent);
    Transform& t = o->transform();
    t.SetLocalPosition(position);
    t.SetLocalRotation(Euler(eulerDegrees));
    t.SetLocalScale(size);
    o->AddComponent<MeshRenderer>(mesh, material);
    return o;
}

// Sets no scale, so a joint does not stretch what hangs under it.
Transform& ModelKit::Joint(Transform& parent, std::string name, const Vec3& position,
                           const Vec3& eulerDegrees) const {
    GameObject* o = engine_.CreateObject(std::move(name), &parent);
    o->transform().SetLocalPosition(position);
    o->transform().SetLocalRotation(Euler(eulerDegrees));
    return o->transform();
}

}  // namespace ab
