/*
 * Runs the input phase in a fixed order, with the filter ahead of everything that reads the frame,
 * so a replaced frame also decides the controls, quit and F11.
 */
#include "platform/input/InputSystem.h"

#include "platform/scene/Engine.h"

namespace ab {

void InputSystem::PollInput() {
    if (source_) source_->Pump(state_);
    state_.NextFrame();
    if (filter_) filter_->Filter(state_);
    // Rebuilt from scratch at each poll, so ConsumeBack lasts only until the next one.
    controls_ = ControlMap::Read(state_, !keyboardCaptured_);
    if (state_.quitRequested() && onQuit) onQuit();
    if (state_.GetKeyDown(Key::F11) && onToggleFullscreen) onToggleFullscreen();
}

InputSystem* InputSystem::Of(const Engine& engine) {
    return engine.Service<InputSystem>();
}

bool InputSystem::BackKeyDown(const Engine& engine) {
    const InputSystem* input = Of(engine);
    return input && input->controls().back;
}

}  // namespace ab
