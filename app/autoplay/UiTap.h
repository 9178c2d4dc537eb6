#pragma once

#include <cstdint>
#include <string>

namespace ab {

class Button;
class Engine;
class InputState;

// Taps the game's buttons the way a finger does: the pointer goes down and up over the middle
// of the button's rectangle on the screen, fed into the frame about to be stepped, so the UI
// system routes it to whatever is on top there, exactly as for a player. Before it taps it
// makes sure a finger could: the button is shown and interactable, it lies on the screen, and
// the topmost widget under that point belongs to it (not a panel, shade or curtain over it).
//
//     UiTap tap(world.engine(), world.input());
//     if (std::string why = tap.Tap(*menu->play); !why.empty()) ... wait, or give up
//     world.Step();   // the click lands in this frame's input phase
class UiTap {
public:
    static constexpr std::int64_t kPointerId = 1;  // one finger

    UiTap(Engine& engine, InputState& input) : engine_(engine), input_(input) {}

    // Empty when the tap was fed; otherwise why it cannot land now (the button's name and what
    // is in the way), and nothing was fed.
    std::string Tap(const Button& button);
    // Whether Tap would land now.
    bool CanTap(const Button& button, std::string* why = nullptr) const;
    // The device's back key (Escape), pressed and released within the frame.
    void Back();

    // "Canvas/Panel/Button": where a widget sits, for messages.
    static std::string PathOf(const Button& button);

private:
    Engine& engine_;
    InputState& input_;
};

}  // namespace ab
