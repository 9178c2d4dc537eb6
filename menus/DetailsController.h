#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/HoverHandler.h"

namespace ab {

// Shows `details` (a tooltip, an explanation) while the mouse rests over this element, and
// while the keyboard or a controller has moved the focus onto it: onto the Button on this
// object, in the focus group on top (or as SetFocused says); hides it otherwise. It starts
// hidden.
class DetailsController : public Component, public HoverHandler {
public:
    Ref<GameObject> details;

    void SetFocused(bool focused);
    bool shown() const { return hovered_ || focused_; }

    void Start() override { Refresh(); }
    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;

private:
    void Refresh();
    bool hovered_ = false;
    bool focused_ = false;
};

}  // namespace ab
