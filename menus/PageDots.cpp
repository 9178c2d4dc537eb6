/*
 * Repaints and rescales the dots after each frame's updates, so they follow the view's current
 * page without being told of a change.
 */
#include "menus/PageDots.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/PagingScrollView.h"

namespace ab {

namespace {
constexpr float kCurrentScale = 1.4f;
}

void PageDots::LateUpdate() {
    const PagingScrollView* v = view.get();
    if (!v) return;
    int i = 0;
    for (Transform* child : transform().children()) {
        // The index counts children without an Image too, so child order must match page order.
        const bool on = i++ == v->CurrentPage();
        if (Image* dot = child->gameObject().GetComponent<Image>())
            dot->color = on ? current : other;
        const float s = on ? kCurrentScale : 1.f;
        child->SetLocalScale(Vec3{s, s, 1.f});
    }
}

}  // namespace ab
