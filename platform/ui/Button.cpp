#include "platform/ui/Button.h"

#include "platform/scene/GameObject.h"

namespace ab {

bool Button::Press() {
    if (!IsInteractable()) return false;
    // onClick may destroy or hide this button; nothing of it is touched afterwards.
    if (onClick) {
        auto click = onClick;  // a handler that reassigns onClick must not destroy itself
        click();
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
