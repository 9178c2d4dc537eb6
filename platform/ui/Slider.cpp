/*
 * Keeps a value inside its range and mirrors it into the anchors of the fill and handle; pointer
 * input, normalized values and plain sets all end in SetValueWithoutNotify, which constrains first
 * and redraws after.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"

namespace ab {

float Slider::Constrain(float v) const {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // NaN and infinity become the lower limit, as a clamp would let NaN through.
    v = std::isfinite(v) ? Mathf::Clamp(v, lo, hi) : lo;
    return wholeNumbers ? static_cast<float>(Mathf::RoundToInt(v)) : v;
}

void Slider::SetValue(float v) {
    const float before = value_;
    SetValueWithoutNotify(v);
    // Compares the constrained value, so dragging on past an end does not notify again.
    if (value_ != before && onValueChanged) onValueChanged(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Constrain(v);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    const float range = maxValue - minValue;
    // Reversed limits work too: from 10 down to 0, value 4 gives (4 - 10) / -10 = 0.6.
    return range == 0.f ? 0.f : Mathf::Clamp01((value_ - minValue) / range);
}

void Slider::FollowPointer(Vec2 screen) {
    const auto rect =
        GetComponent<RectTransform>() ? GetComponent<RectTransform>()->ScreenRect() : std::nullopt;
    if (!rect || rect->width() <= 0.f) return;
    SetNormalizedValue((screen.x - rect->min.x) / rect->width());
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin = Vec2{0.f, 0.f};
        fill->anchorMax = Vec2{t, 1.f};
        fill->sizeDelta = Vec2{0.f};
        fill->anchoredPosition = Vec2{0.f};
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->anchorMin = Vec2{t, 0.f};
        handle->anchorMax = Vec2{t, 1.f};
        handle->anchoredPosition = Vec2{0.f};
    }
}

}  // namespace ab
