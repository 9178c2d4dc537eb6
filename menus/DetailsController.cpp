/*
 * Combines two independent flags, hover and focus, into the visibility of the details object.
 * Pointer events set the first, while LateUpdate polls the top focus group for the second.
 */
#include "menus/DetailsController.h"

#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/UiSystem.h"

namespace ab {

void DetailsController::Refresh() {
    if (GameObject* d = details.get()) d->SetActive(shown());
}

void DetailsController::SetFocused(bool focused) {
    focused_ = focused;
    Refresh();
}

void DetailsController::LateUpdate() {
    const Button* own = GetComponent<Button>();
    const UiSystem* ui = engine().Service<UiSystem>();
    if (!own || !ui) return;
    FocusGroup* top = ui->TopFocusGroup();
    const bool focused = top && top->showsFocus() && top->focused() == own;
    // Acts only on a change, but also replaces a value given through SetFocused if the actual
    // focus differs.
    if (focused != focused_) SetFocused(focused);
}

void DetailsController::OnPointerEnter() {
    hovered_ = true;
    Refresh();
}

void DetailsController::OnPointerExit() {
    hovered_ = false;
    Refresh();
}

// Clearing both flags keeps a stale hover or focus from showing the details after re-enabling.
void DetailsController::OnDisable() {
    hovered_ = false;
    focused_ = false;
    Refresh();
}

}  // namespace ab
