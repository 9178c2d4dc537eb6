#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/HoverHandler.h"
#include "platform/ui/TooltipPlacement.h"
#include "platform/ui/UiRect.h"

namespace ab {

// Shows `details` (a tooltip, an explanation) while the mouse rests over this element, and
// while the keyboard or a controller has moved the focus onto it: onto the Button on this
// object, in the focus group on top (or as SetFocused says); hides it otherwise. It starts
// hidden. A tooltip that is a child of this element is placed where it fits each time it
// shows (TooltipPlacement: inside the safe area, clear of the controls), on the `prefer` side
// when it can, and again when this element moves while it shows (a scrolled card).
class DetailsController : public Component, public HoverHandler {
public:
    Ref<GameObject> details;
    TooltipPlacement::Prefer prefer = TooltipPlacement::Prefer::Above;

    static constexpr double kPinnedSeconds = 4.0;

    void SetFocused(bool focused);
    // Shows it for kPinnedSeconds of game time: a tap, where no mouse rests (a phone).
    void Pin();
    bool shown() const { return hovered_ || focused_ || pinned_; }

    void Start() override { Refresh(); }
    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;

private:
    void Refresh();
    void Place();
    bool hovered_ = false;
    bool focused_ = false;
    bool pinned_ = false;
    double pinnedUntil_ = 0.0;
    UiRect placedFor_;  // where this element was when the tooltip was placed
};

}  // namespace ab
