#pragma once

#include <vector>

#include "app/replay/ReplayBytes.h"
#include "platform/input/InputState.h"

namespace ab {

// A battle's frames as a replay keeps them: each frame's length and its input (InputFrame),
// written as what changed since the frame before, so a frame where nothing changed costs
// nothing (a run of up to 64 of them is one byte: 11 and the length less one), and a frame
// where the stick was let go or pushed a few of its directions away from the last one it had,
// and the attack button was tapped or not (what a computer player's frames mostly are), costs
// one (10, the tap, the stick). Any other frame starts with a byte of flags (0 and what
// follows):
//   0x01 the frame's length: a tenth-millisecond count (the windowed game's frames are whole
//        counts), or the exact double (a fixed 1/60 s)
//   0x02 keys, 0x04 controller buttons: the ones whose held, went-down or went-up state is
//        not "as held before, nothing happened", each with its three states
//   0x08 the left stick: at rest, one of StickDirection's directions, or the floats
//   0x10 the other axes that changed, as floats
//   0x20 the pointer steps (id, phase, position) and the pointers down after them
//   0x40 typed text, the window size, the hover position, the controllers connected, the
//        mouse wheel's turn, the level-up cards a computer player pressed just before the
//        frame (HeadlessArena::PressLevelUpCard: not input, but the player's doing)
// Positions in whole points go as the difference from the position before (a mouse drag costs
// a few bytes a step); others as floats. A window close (quit) is not kept: a replay watched in
// a window closes when its viewer closes it.
class InputFrameCodec {
public:
    static constexpr double kTick = 1e-4;  // seconds: the windowed game's unit of frame length

    // `cards`: the level-up cards (0 to 2) pressed just before this frame, in order.
    void Encode(double seconds, const InputFrame& frame, const std::vector<int>& cards,
                ReplayWriter& out);
    // Writes what Encode still holds back (a run of unchanged frames). Call after the last.
    void Finish(ReplayWriter& out);
    // The next frame; false when the bytes are not a frame (a damaged stream).
    bool Decode(ReplayReader& in, double& seconds, InputFrame& frame, std::vector<int>& cards);

private:
    InputFrame Unchanged() const;        // what a frame with nothing new reads as
    void Keep(const InputFrame& frame);  // the frame just written or read is the last one
    void Position(Vec2 p, ReplayWriter& out);
    Vec2 Position(ReplayReader& in);

    double seconds_ = 0;
    InputFrame last_;
    Vec2 lastPoint_{0};
    int lastCode_ = 0;  // the stick's last direction (StickDirection), also while at rest
    int run_ = 0;       // encoding: unchanged frames held back; decoding: left of the current run
};

}  // namespace ab
