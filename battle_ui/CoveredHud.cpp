/*
 * Switches the listed canvases off while the UI system reports captured controls.
 */
#include "battle_ui/CoveredHud.h"

#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"

namespace ab {

void CoveredHud::LateUpdate() {
    const UiSystem* ui = engine().Service<UiSystem>();
    const bool covered = ui && ui->ControlsCaptured();
    // A canvas is touched only when its state has to change.
    for (const Ref<Canvas>& c : canvases)
        if (Canvas* canvas = c.get(); canvas && canvas->enabled() == covered)
            canvas->SetEnabled(!covered);
}

}  // namespace ab
