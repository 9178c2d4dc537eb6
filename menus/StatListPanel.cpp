#include "menus/StatListPanel.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace ab {
namespace {

AnimatorState Slide(const char* name) {
    AnimatorState s;
    s.name = name;
    s.id = Animator::StringToHash(name);
    s.lengthSeconds = StatListPanel::kSlideSeconds;
    return s;
}

}  // namespace

std::shared_ptr<const AnimatorController> StatListPanel::Controller() {
    // "StatListHide" first: the list starts hidden (its slide has long ended).
    static const auto controller = std::make_shared<const AnimatorController>(
        "stat list", std::vector<AnimatorParameter>{},
        std::vector<AnimatorState>{Slide("StatListHide"), Slide("StatListShow")},
        std::vector<AnimatorTransition>{}, 0);
    return controller;
}

float StatListPanel::Shown() const {
    const Animator* a = animator.get();
    if (!a || !a->started()) return 0.f;
    const float t = Mathf::Clamp01(a->normalizedTime());
    // An eased slide: quick start, soft landing.
    const float eased = 1.f - (1.f - t) * (1.f - t);
    return a->IsInState("StatListShow") ? eased : 1.f - eased;
}

void StatListPanel::LateUpdate() {
    RectTransform* r = panel.get();
    if (!r) return;
    const Animator* a = animator.get();
    // The hide state the list starts in has nothing to slide away from.
    if (a && a->IsInState("StatListShow")) shownOnce_ = true;
    const float k = shownOnce_ ? Shown() : 0.f;
    r->anchoredPosition = hiddenPosition + (shownPosition - hiddenPosition) * k;
    r->gameObject().SetActive(k > 0.f);
}

}  // namespace ab
