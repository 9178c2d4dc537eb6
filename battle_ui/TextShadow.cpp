/*
 * Mirrors the label's text and scales the shadow's alpha by the label's, so a label at 0.5 gets
 * half of kTextShadow's alpha.
 */
#include "battle_ui/TextShadow.h"

#include "battle_ui/BattleFlowLook.h"
#include "platform/ui/Text.h"

namespace ab {

void TextShadow::LateUpdate() {
    const Text* from = source.get();
    Text* to = shadow.get();
    if (!from || !to) return;
    if (to->text != from->text) to->text = from->text;
    const float alpha = from->isActiveAndEnabled() ? from->color.a : 0.f;
    to->color.a = BattleFlowLook::kTextShadow.a * alpha;
}

}  // namespace ab
