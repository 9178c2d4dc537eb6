#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Mathf.h"
#include "platform/input/InputSource.h"
#include "platform/input/Key.h"

union SDL_Event;
struct _SDL_GameController;

namespace ab {

// The one SDL event pump of the program. Every SDL event passes here: it is first handed to
// the event hooks (the UI forwards it to Dear ImGui), then translated into InputState:
//   keys by physical position (key repeats dropped), typed text, the left mouse button as
//   pointer PointerEvent::kMouse, fingers as pointers (touch-emulated mouse events dropped),
//   game controllers opened and closed as they are plugged in and out (all connected pads act
//   as one), window size changes, close requests; losing focus or being hidden or minimised (a
//   browser tab out of sight) releases everything held.
// It initialises SDL's event and game-controller subsystems itself; the window is the
// renderer's. Needs no window for translation, so tests drive it with hand-made events.
class SdlEventPump : public InputSource {
public:
    using EventHook = std::function<void(const SDL_Event&)>;

    // `sdlWindow` (SDL_Window*, may be null) gives the initial size for finger coordinates.
    explicit SdlEventPump(void* sdlWindow = nullptr);
    ~SdlEventPump() override;
    SdlEventPump(const SdlEventPump&) = delete;
    SdlEventPump& operator=(const SdlEventPump&) = delete;

    // False when SDL's event subsystem could not start (then Pump does nothing).
    bool ok() const { return ok_; }
    // Hooks see every event, in registration order, before it is translated.
    void AddEventHook(EventHook hook) { hooks_.push_back(std::move(hook)); }

    void Pump(InputState& state) override;
    // One event into the state (Pump calls it for each; tests call it directly).
    void Translate(const SDL_Event& event, InputState& state);

    int connectedControllers() const { return static_cast<int>(pads_.size()); }

private:
    struct Pad {
        std::int32_t instanceId;
        _SDL_GameController* controller;
        std::array<bool, kPadButtonCount> buttons{};
        std::array<float, kPadAxisCount> axes{};
    };
    void OpenController(int deviceIndex);
    void CloseController(std::int32_t instanceId);
    Pad& PadFor(std::int32_t instanceId);
    void PublishPads(InputState& state) const;

    std::vector<EventHook> hooks_;
    std::vector<Pad> pads_;  // in connection order
    Vec2 windowSize_{0};
    bool ok_ = false;
    bool sizeSent_ = false;
};

}  // namespace ab
