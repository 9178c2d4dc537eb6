#pragma once

namespace ab {

class Engine;
class FadeScreen;
class LoadingScreen;
class Transform;

// The overlays every scene of the game carries, each on its own screen-space canvas above
// everything else (MenuLook::kOverlaySortingOrder):
//   "LoadingScreen"  inactive until a caller shows it: the game's title, "Loading…" and a bar
//                    that fills as the next scene loads; its curtain darkens at the fade-out
//   "FadeScreen"     active, clear until FadeToScreen darkens its curtain
//   "FadeIn"         a dark curtain that lifts as the scene appears (SceneFadeIn)
// Call the builders while the scene is being built.
class SceneOverlays {
public:
    static LoadingScreen* BuildLoadingScreen(Engine& engine, Transform* parent = nullptr);
    static FadeScreen* BuildFadeScreen(Engine& engine, Transform* parent = nullptr);
    static void BuildFadeIn(Engine& engine, Transform* parent = nullptr);
};

}  // namespace ab
