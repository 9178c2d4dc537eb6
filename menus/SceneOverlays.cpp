/*
 * Builds the overlay canvases a scene uses for loading and fading. The loading screen and the fade
 * screen share one pattern: a canvas, an Animator with the FadeAnimation controller, a screen
 * component, and a FadeCurtain that ties a black image to that animator. The fade-in has no
 * Animator and leaves its curtain to SceneFadeIn. Each builder opens its own BuildScope, so
 * components are wired before the build ends.
 */
#include "menus/SceneOverlays.h"

#include "art/menu/MenuSprites.h"
#include "menus/FadeAnimation.h"
#include "menus/FadeScreen.h"
#include "menus/LoadingProgress.h"
#include "menus/LoadingScreen.h"
#include "menus/MenuKit.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "services/Localization.h"

namespace ab {
namespace {

using L = MenuLook;
// Black with zero alpha: invisible until the animation raises it.
constexpr Color kCurtain{0.f, 0.f, 0.f, 0.f};
constexpr Color kLoadingBack{0.05f, 0.06f, 0.14f, 1.f};
constexpr Vec2 kBarSize{900.f, 26.f};

GameObject* OverlayCanvas(Engine& e, Transform* parent, const char* name, int order) {
    GameObject* o = e.CreateObject(name, parent);
    o->AddComponent<Canvas>()->sortingOrder = order;
    return o;
}

// A full-screen curtain that the overlay's animation darkens.
void AddCurtain(Engine& e, GameObject& overlay, Animator* animator) {
    // The curtain image is a child, while FadeCurtain sits on the overlay itself, beside the
    // Animator it is given.
    GameObject* curtain = MenuKit::Fill(e, &overlay.transform(), "Curtain");
    auto* fade = overlay.AddComponent<FadeCurtain>();
    fade->curtain = MenuKit::Picture(curtain, kCurtain);
    fade->animator = animator;
}

}  // namespace

LoadingScreen* SceneOverlays::BuildLoadingScreen(Engine& e, Transform* parent) {
    Engine::BuildScope scope(e);
    // The loading screen takes the base order, the fade screen one more and the fade-in two more,
    // so their stacking does not depend on the order they are built in.
    GameObject* o = OverlayCanvas(e, parent, "LoadingScreen", L::kOverlaySortingOrder);
    Transform* root = &o->transform();
    GameObject* back = MenuKit::Fill(e, root, "Back");
    MenuKit::Picture(back, kLoadingBack, {}, true);  // the pointer stops here while loading
    GameObject* glow = MenuKit::Widget(e, root, "Glow", Vec2{0.5f, 0.55f}, Vec2{0}, Vec2{1500.f});
    MenuKit::Picture(glow, Color{0.25f, 0.35f, 0.85f, 0.5f}, MenuSprites::kGlow);
    const Localization& texts = Localization::Instance();
    GameObject* title =
        MenuKit::Widget(e, root, "Title", Vec2{0.5f, 0.58f}, Vec2{0}, Vec2{1600.f, 200.f});
    MenuKit::Label(title, "ARENA BRAWL", L::kHuge * 1.6f, L::kGold, TextAnchor::MiddleCenter, true);
    GameObject* line =
        MenuKit::Widget(e, root, "Loading", Vec2{0.5f, 0.3f}, Vec2{0, 50}, Vec2{1200.f, 70.f});
    MenuKit::Label(line, texts.Translate("loading"), L::kLarge, L::kText, TextAnchor::MiddleCenter,
                   true);
    GameObject* frame = MenuKit::Widget(e, root, "Bar", Vec2{0.5f, 0.3f}, Vec2{0, -20}, kBarSize);
    MenuKit::Picture(frame, L::kBarBack, MenuSprites::kPill);
    GameObject* fill = MenuKit::Fill(e, &frame->transform(), "Fill", Vec2{4.f}, Vec2{4.f});
    Image* bar = MenuKit::Picture(fill, L::kGold);
    // 26 x 0.4 gives a radius of 10.4.
    bar->cornerRadius = kBarSize.y * 0.4f;
    Image::MakeFilled(*bar, FillMethod::Horizontal, FillOrigin::Left);
    // Starts empty; LoadingProgress receives this image below, together with the screen it belongs
    // to.
    bar->fillAmount = 0.f;

    auto* animator = o->AddComponent<Animator>(FadeAnimation::Controller());
    auto* screen = o->AddComponent<LoadingScreen>();
    auto* progress = o->AddComponent<LoadingProgress>();
    progress->screen = screen;
    progress->bar = bar;
    // Added after the title and the bar, because it has to cover them when it darkens.
    AddCurtain(e, *o, animator);
    // Deactivated last, once the components hold their references.
    o->SetActive(false);
    return screen;
}

FadeScreen* SceneOverlays::BuildFadeScreen(Engine& e, Transform* parent) {
    Engine::BuildScope scope(e);
    GameObject* o = OverlayCanvas(e, parent, "FadeScreen", L::kOverlaySortingOrder + 1);
    auto* animator = o->AddComponent<Animator>(FadeAnimation::Controller());
    auto* screen = o->AddComponent<FadeScreen>();
    AddCurtain(e, *o, animator);
    // Left active, unlike the loading screen: its curtain is clear, so nothing shows until a fade
    // starts.
    return screen;
}

void SceneOverlays::BuildFadeIn(Engine& e, Transform* parent) {
    Engine::BuildScope scope(e);
    GameObject* o = OverlayCanvas(e, parent, "FadeIn", L::kOverlaySortingOrder + 2);
    GameObject* curtain = MenuKit::Fill(e, &o->transform(), "Curtain");
    auto* lift = o->AddComponent<SceneFadeIn>();
    // Opaque from the start, so the new scene is hidden until SceneFadeIn lifts it.
    lift->curtain = MenuKit::Picture(curtain, Color{0.f, 0.f, 0.f, 1.f});
}

}  // namespace ab
