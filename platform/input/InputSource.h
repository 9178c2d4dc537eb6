#pragma once

namespace ab {

class InputState;

// Where input comes from: the SDL event pump in the windowed game, nothing in headless runs
// (there tests and the autopilot feed InputState by hand).
class InputSource {
public:
    virtual ~InputSource() = default;
    // Feeds every event that arrived since the last call into `state`.
    virtual void Pump(InputState& state) = 0;
};

}  // namespace ab
