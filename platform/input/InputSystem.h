#pragma once

#include <functional>

#include "platform/input/ControlMap.h"
#include "platform/input/Controls.h"
#include "platform/input/InputSource.h"
#include "platform/input/InputState.h"
#include "platform/scene/EngineSystem.h"

namespace ab {

class Engine;

// Sees each frame's input as soon as it is made, before anything reads it: a replay's recorder
// keeps it, a replay's player puts the recorded frame in its place (InputState::ReplaceFrame).
class InputFilter {
public:
    virtual ~InputFilter() = default;
    virtual void Filter(InputState& state) = 0;
};

// The input phase of the frame. PollInput drains the source (the SDL pump in the windowed game,
// none headless), makes the fed events this frame's (InputState::NextFrame), lets the filter
// see or replace them, maps them to the game's controls and raises the window-level requests:
//   onQuit               the window was closed (or the OS asked the program to end)
//   onToggleFullscreen   F11 went down
// The app wires both (engine.RequestQuit(), Window::ToggleFullscreen()).
//
// Register it first among the systems, so the UI sees this frame's input, and as the service:
//   engine.SetService<InputSystem>(&input); engine.AddSystem(&input);
class InputSystem : public EngineSystem {
public:
    explicit InputSystem(InputSource* source = nullptr) : source_(source) {}  // non-owning

    void SetSource(InputSource* source) { source_ = source; }
    // Non-owning, may be null; it must outlive its use.
    void SetFilter(InputFilter* filter) { filter_ = filter; }
    InputFilter* filter() const { return filter_; }
    InputState& state() { return state_; }
    const InputState& state() const { return state_; }
    // This frame's controls from keyboard and controller (the on-screen widgets are the UI's).
    const Controls& controls() const { return controls_; }

    // While a text field is being edited the UI takes the keyboard: keys then type text and
    // stop counting as game controls (the controller still does). Set by the UI each frame.
    void SetKeyboardCaptured(bool captured) { keyboardCaptured_ = captured; }
    bool keyboardCaptured() const { return keyboardCaptured_; }

    // A panel took this frame's back key for itself (it closed): nobody else reads it as the
    // back key this frame.
    void ConsumeBack() { controls_.back = false; }

    std::function<void()> onQuit;
    std::function<void()> onToggleFullscreen;

    void PollInput() override;

    // The engine's input system, or nullptr when none is registered (plain headless tests).
    static InputSystem* Of(const Engine& engine);
    // "The device's back key went down this frame"; false without an input system.
    static bool BackKeyDown(const Engine& engine);

private:
    InputSource* source_;
    InputFilter* filter_ = nullptr;
    InputState state_;
    Controls controls_;
    bool keyboardCaptured_ = false;
};

}  // namespace ab
