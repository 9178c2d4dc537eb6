/*
 * Makes the portal's arrow and hint, shows them on request and puts them away once the user is
 * close. Awake builds the widget hidden, Point switches it on and gives the follow camera this
 * portal to keep in view, and LateUpdate then tests the distance before it moves, turns and bobs
 * the widget. The widget's active flag is the only state saying whether the guide runs. Without a
 * usable canvas Point still steers the camera, but nothing is drawn.
 */
#include "battle_ui/PortalGuide.h"

#include <cmath>
#include <numbers>
#include <string>

#include "art/ui/BattleUiSprites.h"
#include "battle_ui/BattleUiLook.h"
#include "battle_ui/CameraController.h"
#include "battle_ui/UiKit.h"
#include "combat/Player.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/Localization.h"

namespace ab {
namespace {

using L = BattleUiLook;
constexpr int kTextsRow = 1;  // of the world-space canvas
const Vec2 kWidgetSize{520.f, 130.f};
const Vec2 kArrowSize{L::kMarkerSize * 1.3f};
constexpr float kArrowY = 40.f;  // the arrow's centre below the widget's top
constexpr float kHintSize = 34.f;
const Color kHintColor{1.f, 0.9f, 0.55f, 1.f};  // as the vendors' names

}  // namespace

void PortalGuide::Awake() {
    GameObject* canvas = engine().FindWithTag("WorldSpaceCanvas");
    // GetChild(1) below needs at least two children. Leaving here keeps widget_ empty, which the
    // other methods read as no guide.
    if (!canvas || canvas->transform().childCount() <= kTextsRow) return;
    Engine& e = engine();
    GameObject* root = UiKit::Widget(e, canvas->transform().GetChild(kTextsRow), "PortalGuide",
                                     Vec2{0.5f}, Vec2{0}, kWidgetSize);
    GameObject* arrow =
        UiKit::Widget(e, &root->transform(), "Arrow", Vec2{0.5f, 1}, Vec2{0, -kArrowY}, kArrowSize);
    UiKit::Picture(arrow, L::kMarkerColor, std::string(BattleUiSprites::kMarkerUp));
    GameObject* hint =
        UiKit::Widget(e, &root->transform(), "Hint", Vec2{0.5f, 0}, Vec2{0, 30}, Vec2{520, 56});
    Text* label = UiKit::Label(hint, Localization::Instance().Translate("portal_hint"), kHintSize,
                               kHintColor);
    label->outlineColor = L::kOutline;
    label->outlineWidth = L::kLabelOutline;
    widget_ = root;
    arrow_ = &arrow->transform();
    hint_ = label;
    root->SetActive(false);
}

void PortalGuide::Point() {
    if (CameraController* follow = camera.get()) follow->keepInView = &transform();
    if (GameObject* w = widget_.get()) w->SetActive(true);
}

bool PortalGuide::isPointing() const {
    const GameObject* w = widget_.get();
    return w && w->activeSelf();
}

void PortalGuide::LateUpdate() {
    GameObject* w = widget_.get();
    if (!w || !w->activeSelf()) return;
    const CameraController* follow = camera.get();
    if (const Player* user = follow ? follow->User() : nullptr) {
        const Vec3 d = user->transform().position() - transform().position();
        // Measured flat, so height does not count: 1.2 along x and 0.5 along z give 1.3, which is
        // within reach.
        if (std::sqrt(d.x * d.x + d.z * d.z) <= kReachedMeters) {
            w->SetActive(false);
            return;
        }
    }
    // Kept once found; while there is no main camera the search is repeated each frame and the
    // widget keeps its old rotation.
    if (!view_)
        if (Camera* c = Camera::Main(engine())) view_ = &c->transform();
    // On the ground before the arch, on the side the portal faces, pointing up into it.
    w->transform().SetPosition(transform().position() + transform().forward() * kAhead +
                               Vec3{0, kHeight, 0});
    if (const Transform* v = view_.get()) w->transform().SetRotation(v->rotation());
    if (Transform* a = arrow_.get())
        if (auto* rect = a->gameObject().GetComponent<RectTransform>()) {
            const float phase = 2.f * std::numbers::pi_v<float> * L::kMarkerBobHz * Time::time();
            // Swings around the resting height -kArrowY instead of adding to the last value, so
            // the arrow cannot drift.
            rect->anchoredPosition.y = -kArrowY + L::kMarkerBob * Mathf::Sin(phase);
        }
}

void PortalGuide::OnDestroy() {
    // The widget is a child of the canvas, not of the portal, so it has to be destroyed here.
    if (GameObject* w = widget_.get()) engine().Destroy(w);
}

}  // namespace ab
