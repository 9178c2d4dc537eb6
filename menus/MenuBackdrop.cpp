/*
 * Builds the menu's 3D objects inside one build scope and returns pointers to those the menu's
 * controller later moves or toggles. The camera and the rig are assembled here, while light,
 * meadow and showroom come from MenuStage.
 */
#include "menus/MenuBackdrop.h"

#include "art/menu/MenuStage.h"
#include "art/models/CharacterModels.h"
#include "combat/Character.h"
#include "platform/animation/Animator.h"
#include "platform/core/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"

namespace ab {
namespace {

constexpr Vec3 kCameraPosition{0.f, 1.05f, -3.5f};

// Degrees about the vertical axis; the rig's 200 is a half turn towards the camera plus 20 to the
// side.
Quat Yaw(float degrees) {
    return Mathf::AngleAxis(glm::radians(degrees), Vec3{0, 1, 0});
}

Character* BuildRig(Engine& e) {
    GameObject* rig = e.CreateObject("CharacterRig");
    rig->transform().SetPosition(Vec3{0.f, 0.f, 1.f});
    rig->transform().SetRotation(Yaw(MenuBackdrop::kRigYawDegrees));
    rig->AddComponent<Animator>();
    auto* character = rig->AddComponent<Character>();
    GameObject* models = e.CreateObject("models", &rig->transform());
    // Each catalogue name gets an empty, inactive child, which Character fills when that model is
    // first shown.
    for (const std::string& name : CharacterModels::Names())
        e.CreateObject(name, &models->transform())->SetActive(false);
    character->buildModelsOnDemand = true;
    character->models = &models->transform();
    character->rightHand = &e.CreateObject("rightHand", &rig->transform())->transform();
    return character;
}

}  // namespace

MenuBackdrop::Parts MenuBackdrop::Build(Engine& e) {
    Engine::BuildScope scope(e);
    Parts parts;
    GameObject* cam = e.CreateObject("Main Camera");
    cam->SetTag(std::string(Camera::kMainCameraTag));
    cam->transform().SetPosition(kCameraPosition);
    parts.camera = cam->AddComponent<Camera>();
    parts.camera->fieldOfView = kFieldOfView;
    // Has no effect while the camera is in perspective; MenuController flips just the projection
    // flag and relies on this size being set.
    parts.camera->orthographicSize = kOrthographicSize;
    parts.camera->backgroundColor = MenuStage::kSky;

    MenuStage::BuildSun(e);
    parts.scene = MenuStage::BuildMeadow(e);
    parts.menuBox = MenuStage::BuildShowroom(e);
    parts.menuBox->SetActive(false);

    parts.rig = BuildRig(e);
    return parts;
}

}  // namespace ab
