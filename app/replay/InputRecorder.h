#pragma once

#include <cstdint>
#include <string>

#include "app/replay/InputFrameCodec.h"
#include "platform/input/InputSystem.h"

namespace ab {

// Keeps every frame's input, and the frame's length, as a replay's frames (InputFrameCodec):
// install it as the input system's filter. It only reads; the game sees its input untouched.
// The level-up cards a computer player presses between frames (CardPressed) go with the next
// frame.
class InputRecorder final : public InputFilter {
public:
    void Filter(InputState& state) override;
    void CardPressed(int card) { cards_.push_back(card); }

    // Frames kept so far, and their bytes (the recorder keeps recording).
    std::uint64_t frameCount() const { return frames_; }
    std::string Bytes() const;
    // Forgets what was kept: the next frame is a new battle's first.
    void Clear();

private:
    InputFrameCodec codec_;
    ReplayWriter out_;
    std::uint64_t frames_ = 0;
    std::vector<int> cards_;  // pressed since the last frame
};

// Puts a replay's frames in place of the input, one per frame: install it as the input system's
// filter and step the world with the lengths Next gives. What the viewer does is ignored, but
// for closing the window.
class InputPlayer final : public InputFilter {
public:
    InputPlayer(std::string frames, std::uint64_t frameCount)
        : bytes_(std::move(frames)), reader_(bytes_), count_(frameCount) {}

    // Makes the next frame ready and gives its length; none once every frame was played.
    // Throws ReplayError when the frames are damaged.
    std::optional<double> Next();
    // The level-up cards to press before the frame Next made ready is stepped, in order.
    const std::vector<int>& cards() const { return cards_; }
    void Filter(InputState& state) override;

    std::uint64_t played() const { return played_; }
    std::uint64_t frameCount() const { return count_; }

private:
    std::string bytes_;
    ReplayReader reader_;
    InputFrameCodec codec_;
    std::uint64_t count_;
    std::uint64_t played_ = 0;
    InputFrame next_;
    std::vector<int> cards_;
};

}  // namespace ab
