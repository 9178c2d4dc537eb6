#pragma once

#include <memory>

#include "platform/core/Mathf.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class Animator;
class AnimatorController;
class RectTransform;

// The stat list's slide: its Animator plays "StatListShow" (sliding in) or "StatListHide"
// (sliding out), each kSlideSeconds long (MenuController::StatsPressed picks one), and this
// places `panel` between its hidden and shown positions accordingly. The list starts hidden.
class StatListPanel : public Component {
public:
    static constexpr float kSlideSeconds = 0.25f;

    Ref<RectTransform> panel;
    Ref<Animator> animator;
    Vec2 shownPosition{0};
    Vec2 hiddenPosition{0};

    static std::shared_ptr<const AnimatorController> Controller();
    // 0 hidden .. 1 shown, as the animation stands now.
    float Shown() const;

    void LateUpdate() override;

private:
    bool shownOnce_ = false;
};

}  // namespace ab
