#include "platform/ui/Button.h"

#include "platform/scene/GameObject.h"

namespace ab {

bool Button::Press() {
    if (!IsInteractable()) return false;
    // onClick may destroy or hide this button; nothing of it is touched afterwards.
    if (onClick) {
        // Moved out while it runs, so a handler that reassigns onClick does not destroy itself
        // (and nothing is copied); put back unless the handler set a new one. The component
        // outlives the call even if the handler destroys it: removal waits for the frame's end.
        std::function<void()> click = std::move(onClick);
        onClick = nullptr;
        click();
        if (!onClick) onClick = std::move(click);
    }
    return true;
}

void Button::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    ApplyTint();
}

void Button::Update() {
    ApplyTint();
}

void Button::ApplyTint() {
    if (Graphic* g = targetGraphic.get())
        g->SetTint(!IsInteractable() ? disabledTint : pressed_ ? pressedTint : normalTint);
}

void Button::OnPointerDown(const PointerEventData&) {
    pressed_ = true;
    ApplyTint();
}

void Button::OnPointerUp(const PointerEventData&, bool over) {
    const bool click = pressed_ && over;
    pressed_ = false;
    ApplyTint();
    if (click) Press();
}

}  // namespace ab
