/*
 * Polls the arrow keys and shoulder buttons and moves the paging view by one page.
 */
#include "menus/PageKeys.h"

#include "platform/input/InputSystem.h"
#include "platform/scene/Engine.h"
#include "platform/ui/PagingScrollView.h"

namespace ab {

void PageKeys::Update() {
    PagingScrollView* v = view.get();
    const InputSystem* input = InputSystem::Of(engine());
    // A captured keyboard stops the shoulder buttons as well.
    if (!v || !input || input->keyboardCaptured()) return;
    const InputState& s = input->state();
    int step = 0;
    if (s.GetKeyDown(Key::Left) || s.GetPadButtonDown(PadButton::LeftShoulder)) step = -1;
    // Tested last, so right wins when both directions go down together.
    if (s.GetKeyDown(Key::Right) || s.GetPadButtonDown(PadButton::RightShoulder)) step = 1;
    if (step != 0) v->GoToScreen(v->CurrentPage() + step);
}

}  // namespace ab
