/*
 * Compares the handlers under the mouse now with those remembered from the last update, and sends
 * exits before enters. Handlers are held as Refs between updates, so one that has gone reads as
 * null and is dropped without a call.
 */
#include "platform/ui/UiHoverTracker.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HoverHandler.h"
#include "platform/ui/UiSystem.h"

namespace ab {
namespace {

std::vector<Component*> HandlersFrom(const UiSystem& ui, Vec2 point) {
    std::vector<Component*> out;
    const Canvas* canvas = nullptr;
    const GameObject* hit = ui.TopHitAt(point, &canvas);
    for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        for (const auto& c : t->gameObject().components())
            if (dynamic_cast<HoverHandler*>(c.get()) && c->isActiveAndEnabled())
                out.push_back(c.get());
        // Stops after the canvas object itself, so its own handlers count but those above it do
        // not.
        if (canvas && &t->gameObject() == &canvas->gameObject()) break;
    }
    return out;
}

}  // namespace

void UiHoverTracker::Update(const UiSystem& ui, const std::optional<Vec2>& mouse) {
    const std::vector<Component*> now =
        mouse ? HandlersFrom(ui, *mouse) : std::vector<Component*>{};
    std::vector<Ref<Component>> kept;
    for (const Ref<Component>& r : hovered_) {
        Component* c = r.get();
        if (!c) continue;
        // Disabled handlers are missing from the new list, so they get their exit even if the
        // mouse stays still.
        if (std::find(now.begin(), now.end(), c) == now.end()) {
            // The cast needs no check, because only components that passed it in HandlersFrom are
            // ever stored.
            dynamic_cast<HoverHandler*>(c)->OnPointerExit();
            continue;
        }
        kept.push_back(r);
    }
    for (Component* c : now) {
        const bool known = std::any_of(kept.begin(), kept.end(),
                                       [c](const Ref<Component>& r) { return r.get() == c; });
        if (known) continue;
        kept.emplace_back(c);
        dynamic_cast<HoverHandler*>(c)->OnPointerEnter();
    }
    hovered_.swap(kept);
}

void UiHoverTracker::Clear() {
    // Emptying the member first means a handler that asks during its exit already finds nothing
    // hovered.
    std::vector<Ref<Component>> left;
    left.swap(hovered_);
    for (const Ref<Component>& r : left)
        if (Component* c = r.get()) dynamic_cast<HoverHandler*>(c)->OnPointerExit();
}

}  // namespace ab
