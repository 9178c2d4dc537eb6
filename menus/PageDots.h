#pragma once

#include "platform/core/Mathf.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class PagingScrollView;

// A row of dots under a paging view: one child Image per page, the current page's bright and
// larger, the others dim.
class PageDots : public Component {
public:
    Ref<PagingScrollView> view;
    Color current{1.f, 0.8f, 0.22f, 1.f};
    Color other{1.f, 1.f, 1.f, 0.35f};

    void LateUpdate() override;
};

}  // namespace ab
