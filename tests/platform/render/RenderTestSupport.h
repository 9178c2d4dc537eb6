/*
 * Builds the small scenes of render tests: a tagged camera that looks at the origin, and unit
 * boxes that share one mesh but each get a material of their own.
 */
#pragma once

#include <string>

#include "platform/render/Camera.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"

namespace ab::test {

// A main camera above and behind the origin, looking at it (like the follow camera).
inline Camera* AddFollowCamera(Engine& engine, const Vec3& position = {0, 10, -10}) {
    GameObject* o = engine.CreateObject("Main Camera");
    o->SetTag(std::string(Camera::kMainCameraTag));
    o->transform().SetPosition(position);
    // Comes after the position, since the rotation depends on where the camera stands.
    o->transform().LookAt({0, 0, 0});
    return o->AddComponent<Camera>();
}

inline MeshRenderer* AddBox(Engine& engine, const Vec3& position, const Color& color,
                            Transform* parent = nullptr) {
    GameObject* o = engine.CreateObject("box", parent);
    // Relative to the parent if there is one, otherwise a world position.
    o->transform().SetLocalPosition(position);
    return o->AddComponent<MeshRenderer>(MeshPrimitives::Box(), Material::Create("box", color));
}

}  // namespace ab::test
