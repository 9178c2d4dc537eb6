#include "menus/DetailsController.h"

#include "platform/scene/GameObject.h"

namespace ab {

void DetailsController::Refresh() {
    if (GameObject* d = details.get()) d->SetActive(shown());
}

void DetailsController::SetFocused(bool focused) {
    focused_ = focused;
    Refresh();
}

void DetailsController::OnPointerEnter() {
    hovered_ = true;
    Refresh();
}

void DetailsController::OnPointerExit() {
    hovered_ = false;
    Refresh();
}

void DetailsController::OnDisable() {
    hovered_ = false;
    focused_ = false;
    Refresh();
}

}  // namespace ab
