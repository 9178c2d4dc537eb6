#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class PagingScrollView;

// Turns a paging view's pages with the keyboard (left and right arrows) and a
// controller's shoulder buttons while its screen is shown.
class PageKeys : public Component {
public:
    Ref<PagingScrollView> view;

    void Update() override;
};

}  // namespace ab
