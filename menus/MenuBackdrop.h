#pragma once

namespace ab {

class Camera;
class Character;
class Engine;
class GameObject;

// The 3D half of the menu scene:
//   "Main Camera"    tag "MainCamera", perspective, looking along +Z at the rig from
//                    kCameraPosition (the menu's camera home)
//   "Sun"            the scene's light
//   "Backdrop"       the menu's world: a meadow with a stone podium under the rig, a ring of
//                    pillars with banners and torches, hills (MenuController::scene)
//   "SelectionBox"   the selection screens' showroom: a dark stage and a lit back wall, hidden
//                    until a selection screen opens (MenuController::menuBox)
//   "CharacterRig"   the rig showing the selected character and weapon: an Animator and a
//                    Character with one placeholder per catalogue character (built when shown),
//                    turned to face the camera
class MenuBackdrop {
public:
    struct Parts {
        Camera* camera = nullptr;
        GameObject* scene = nullptr;
        GameObject* menuBox = nullptr;
        Character* rig = nullptr;
    };

    static constexpr float kRigYawDegrees = 200.f;  // facing the camera, a little to the side
    static constexpr float kFieldOfView = 40.f;
    static constexpr float kOrthographicSize = 3.3f;  // the selection screens' view, half height

    static Parts Build(Engine& engine);
};

}  // namespace ab
