/*
 * Connects the frame codec to the input system: one filter encodes each frame as it passes, the
 * other replaces live input with decoded frames.
 */
#include "app/replay/InputRecorder.h"

#include "app/replay/ReplayFile.h"
#include "platform/core/Time.h"

namespace ab {

void InputRecorder::Filter(InputState& state) {
    codec_.Encode(Time::frameSecondsAsDouble(), state.frame(), cards_, out_);
    cards_.clear();
    ++frames_;
}

std::string InputRecorder::Bytes() const {
    InputFrameCodec codec = codec_;  // what is held back, written on a copy
    ReplayWriter out = out_;
    codec.Finish(out);
    return out.Take();
}

// A fresh codec matches the one an InputPlayer starts with; leftover state would make the first
// frame a difference from the previous battle.
void InputRecorder::Clear() {
    codec_ = InputFrameCodec{};
    out_ = ReplayWriter{};
    frames_ = 0;
    cards_.clear();
}

std::optional<double> InputPlayer::Next() {
    if (played_ >= count_) return std::nullopt;
    double seconds = 0;
    if (!codec_.Decode(reader_, seconds, next_, cards_))
        throw ReplayError("the replay's frames are damaged at frame " +
                          std::to_string(played_ + 1));
    ++played_;
    return seconds;
}

void InputPlayer::Filter(InputState& state) {
    // Read before the frame is replaced, because recorded frames never carry a quit.
    const bool quit = state.quitRequested();  // the viewer closing the window
    state.ReplaceFrame(next_);
    if (quit) {
        InputFrame f = next_;
        f.quit = true;
        state.ReplaceFrame(f);
    }
}

}  // namespace ab
