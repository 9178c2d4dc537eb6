/*
 * Turns pointer drags, held keys and the right stick into turns of one target; drag events and
 * Update() both end in Turn(), so their turns add up.
 */
#include "menus/CharacterRotation.h"

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/input/ControlMap.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"

namespace ab {

void CharacterRotation::Turn(float degrees) {
    Transform* t = target.get();
    if (!t) return;
    // Multiplied on the right, the turn is applied in the target's own frame, so a tilted rig
    // still spins about its own up axis.
    t->SetLocalRotation(t->localRotation() *
                        Mathf::AngleAxis(glm::radians(degrees), Vec3{0, 1, 0}));
}

void CharacterRotation::OnPointerMove(const PointerEventData& e) {
    Turn(-(e.position.x - lastMousePosition.x));
    lastMousePosition = e.position;
}

void CharacterRotation::Update() {
    const InputSystem* input = InputSystem::Of(engine());
    if (!input) return;
    const InputState& s = input->state();
    float axis = ControlMap::StickMove(s.GetPadAxis(PadAxis::RightX), 0.f).x;
    if (!input->keyboardCaptured()) {
        if (s.GetKey(Key::Q)) axis -= 1.f;
        if (s.GetKey(Key::E)) axis += 1.f;
    }
    // Full deflection held for 0.5 s gives 180 × 0.5 = 90 degrees at any frame rate.
    if (axis != 0.f) Turn(-axis * kDegreesPerSecond * Time::deltaTime());
}

}  // namespace ab
