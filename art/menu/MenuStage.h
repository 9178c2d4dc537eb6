#pragma once

#include "platform/core/Mathf.h"

namespace ab {

class Engine;
class GameObject;

// The 3D stage of the menu scene, in world units, looked at along +Z from about z = -3.5:
//   BuildSun       the warm sun lighting the stage from behind the camera, with a light fog
//   BuildMeadow    "Backdrop": a meadow with a stone podium for the character at (0, 0, 1), a
//                  glowing ring around it, a half ring of pillars with banners and torches
//                  behind it and hills on the horizon
//   BuildShowroom  "SelectionBox": the selection screens' showroom: a dark stage under the
//                  character at (-1, -1, 2) with a glowing rim and a lit back wall
class MenuStage {
public:
    static constexpr Color kSky{0.42f, 0.62f, 0.86f, 1.f};

    static GameObject* BuildSun(Engine& engine);
    static GameObject* BuildMeadow(Engine& engine);
    static GameObject* BuildShowroom(Engine& engine);
};

}  // namespace ab
