/*
 * Compares the view's current page with both ends and switches an arrow only when its state has to
 * change.
 */
#include "menus/PageArrows.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/PagingScrollView.h"

namespace ab {

void PageArrows::LateUpdate() {
    const PagingScrollView* v = view.get();
    if (!v) return;
    const int page = v->CurrentPage();
    if (GameObject* p = previous.get(); p && p->activeSelf() != (page > 0)) p->SetActive(page > 0);
    // Pages count from 0: of three, 0 and 1 give true, 2 gives false.
    const bool more = page < v->pageCount() - 1;
    if (GameObject* n = next.get(); n && n->activeSelf() != more) n->SetActive(more);
}

}  // namespace ab
