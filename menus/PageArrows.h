#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class GameObject;
class PagingScrollView;

// The previous and next buttons of a paging view: each shows only while there is a page that
// way, so the first page offers no "previous" and the last no "next".
class PageArrows : public Component {
public:
    Ref<PagingScrollView> view;
    Ref<GameObject> previous;
    Ref<GameObject> next;

    void LateUpdate() override;
};

}  // namespace ab
