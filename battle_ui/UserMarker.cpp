/*
 * Swings the marker on a sine around the height read once in Awake; an object without a
 * RectTransform is left alone.
 */
#include "battle_ui/UserMarker.h"

#include <cmath>
#include <numbers>

#include "battle_ui/BattleUiLook.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/ui/RectTransform.h"

namespace ab {

void UserMarker::Awake() {
    if (const RectTransform* rect = GetComponent<RectTransform>())
        baseY_ = rect->anchoredPosition.y;
}

void UserMarker::Update() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const float phase = 2.f * std::numbers::pi_v<float> * BattleUiLook::kMarkerBobHz * Time::time();
    // Counted from baseY_, not from the current y, so the offsets don't add up over the frames.
    rect->anchoredPosition.y = baseY_ + BattleUiLook::kMarkerBob * Mathf::Sin(phase);
}

}  // namespace ab
