#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

namespace ab {

// A horizontal bar with a value between minValue and maxValue (the experience bar, settings).
// The fill rectangle's right anchor follows the value (0..1 across the slider) and the handle,
// if any, sits at that point. An interactable slider also follows a pointer dragged across it.
class Slider : public Component, public PointerHandler {
public:
    float minValue = 0.f;
    float maxValue = 1.f;
    bool wholeNumbers = false;
    bool interactable = true;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    std::function<void(float)> onValueChanged;

    float value() const { return value_; }
    // Clamped to the range (and rounded when wholeNumbers); notifies when it changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // 0..1 along the range (0 when the range is empty).
    float normalizedValue() const;
    void SetNormalizedValue(float t) {
        SetValue(minValue + (maxValue - minValue) * Mathf::Clamp01(t));
    }

    void Awake() override { UpdateVisuals(); }

    bool AcceptsPointer() const override { return interactable && isActiveAndEnabled(); }
    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override { FollowPointer(e.position); }
    void OnPointerMove(const PointerEventData& e) override { FollowPointer(e.position); }

private:
    float Constrain(float v) const;
    void FollowPointer(Vec2 screen);
    void UpdateVisuals();
    float value_ = 0.f;
};

}  // namespace ab
