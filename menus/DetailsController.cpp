/*
 * Decides when a tooltip shows and where it sits. Hover, focus and pin are independent flags, and
 * the tooltip stays up while at least one is set; each change of a flag ends in Refresh(), which
 * places the tooltip before it appears. LateUpdate() ends an expired pin, follows a moving element
 * and polls the focus.
 */
#include "menus/DetailsController.h"

#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace ab {

void DetailsController::Refresh() {
    GameObject* d = details.get();
    if (!d) return;
    // Only the change from hidden to shown places it, and before activation, so the tooltip is not
    // among the controls it has to avoid.
    if (shown() && !d->activeSelf()) Place();
    d->SetActive(shown());
}

void DetailsController::Place() {
    GameObject* d = details.get();
    const UiSystem* ui = engine().Service<UiSystem>();
    auto* tip = d ? d->GetComponent<RectTransform>() : nullptr;
    const auto* own = GetComponent<RectTransform>();
    // Details that are not under this element keep the position the scene gave them.
    if (!ui || !tip || !own || !d->transform().IsChildOf(transform())) return;
    const std::optional<UiRect> at = own->ScreenRect();
    if (!at) return;
    placedFor_ = *at;
    TooltipPlacement::Place(*tip, *own, prefer, *ui);
}

void DetailsController::SetFocused(bool focused) {
    focused_ = focused;
    Refresh();
}

void DetailsController::Pin() {
    pinned_ = true;
    // Another tap restarts the full time instead of adding to it.
    pinnedUntil_ = Time::timeAsDouble() + kPinnedSeconds;
    Refresh();
}

void DetailsController::LateUpdate() {
    if (pinned_ && Time::Reached(pinnedUntil_)) {
        pinned_ = false;
        Refresh();
    }
    if (GameObject* d = details.get(); d && d->activeSelf())
        if (const auto* rect = GetComponent<RectTransform>()) {
            const std::optional<UiRect> at = rect->ScreenRect();
            if (at && *at != placedFor_) {
                d->SetActive(false);  // not counted among what it must keep clear of
                Place();
                d->SetActive(true);
            }
        }
    const Button* own = GetComponent<Button>();
    const UiSystem* ui = engine().Service<UiSystem>();
    if (!own || !ui) return;
    FocusGroup* top = ui->TopFocusGroup();
    const bool focused = top && top->showsFocus() && top->focused() == own;
    // With a Button on this object, the polled focus replaces whatever SetFocused() was last
    // given; without one, that value stays.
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

void DetailsController::OnDisable() {
    hovered_ = false;
    focused_ = false;
    pinned_ = false;
    // The flags are cleared first, so this call hides the tooltip.
    Refresh();
}

}  // namespace ab
