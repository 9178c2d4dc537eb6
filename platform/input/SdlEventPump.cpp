/*
 * Drains SDL's event queue and turns each event into calls on InputState. Keys, text and pointers
 * are passed on directly, while controller events first update a per-pad record in pads_, from
 * which PublishPads then feeds one merged pad. The window size is remembered here as well, because
 * finger events need it to become window points. Construction starts the SDL subsystems, and the
 * destructor closes the pads before it gives those subsystems back.
 */
#include "platform/input/SdlEventPump.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/input/InputState.h"
#include "platform/input/SdlKeyMap.h"

namespace ab {
namespace {

// SDL axis values run from -32768 to 32767, so the lowest one divides to slightly below -1;
// SetPadAxis clamps it.
constexpr float kAxisFullScale = 32767.f;

}  // namespace

SdlEventPump::SdlEventPump(void* sdlWindow) {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        Log::Error("input: SDL events unavailable: {}", SDL_GetError());
        return;
    }
    // Set before the controller subsystem is tried, so a failure there leaves the pump working.
    ok_ = true;
    // Without the controller subsystem the keyboard and pointers still work.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warn("input: game controllers unavailable: {}", SDL_GetError());
    if (sdlWindow) {
        int w = 0, h = 0;
        SDL_GetWindowSize(static_cast<SDL_Window*>(sdlWindow), &w, &h);
        windowSize_ = Vec2{static_cast<float>(w), static_cast<float>(h)};
    }
}

SdlEventPump::~SdlEventPump() {
    for (Pad& p : pads_)
        if (p.controller) SDL_GameControllerClose(p.controller);
    // When the event subsystem failed to start, the constructor returned before starting anything
    // else, so there is nothing to give back.
    if (!ok_) return;
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void SdlEventPump::Pump(InputState& state) {
    if (!ok_) return;
    // The initial size goes out once, ahead of the queued events, so a resize waiting in the queue
    // still has the last word. Without a window the size is zero and InputState keeps its own
    // default.
    if (!sizeSent_ && windowSize_.x > 0) state.SetScreenSize(windowSize_);
    sizeSent_ = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        for (const EventHook& hook : hooks_)
            hook(e);
        Translate(e, state);
    }
}

void SdlEventPump::Translate(const SDL_Event& e, InputState& state) {
    switch (e.type) {
        case SDL_QUIT:
            state.RequestQuit();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.repeat) break;
            if (auto key = SdlKeyMap::FromScancode(e.key.keysym.scancode))
                state.SetKey(*key, e.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            state.AddText(e.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL can also report a touch as mouse events; letting those through would make one
            // finger act as two pointers.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            const Vec2 p{static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
            if (e.type == SDL_MOUSEBUTTONDOWN)
                state.PointerDown(PointerEvent::kMouse, p);
            else
                state.PointerUp(PointerEvent::kMouse, p);
            break;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            const Vec2 p{static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
            // InputState drops this move unless the left button is down, but the hover position
            // below is updated either way.
            state.PointerMove(PointerEvent::kMouse, p);
            state.SetHoverPosition(p);
            break;
        }
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // A flipped wheel reports the opposite sign, so y = -1 counts as +1 notch.
            state.AddWheel(static_cast<float>(
                e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions arrive as fractions of the window.
            const Vec2 p{e.tfinger.x * windowSize_.x, e.tfinger.y * windowSize_.y};
            // Negative ids are kept off the fingers because PointerEvent::kMouse is -1.
            const std::int64_t id = e.tfinger.fingerId < 0 ? 0 : e.tfinger.fingerId;
            if (e.type == SDL_FINGERDOWN)
                state.PointerDown(id, p);
            else if (e.type == SDL_FINGERMOTION)
                state.PointerMove(id, p);
            else
                state.PointerUp(id, p);
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // Kept for the finger events, which are scaled by it: x = 0.5 in a window 1280
                // wide becomes 640.
                windowSize_ =
                    Vec2{static_cast<float>(e.window.data1), static_cast<float>(e.window.data2)};
                state.SetScreenSize(windowSize_);
            } else if (e.window.event == SDL_WINDOWEVENT_LEAVE) {
                state.SetHoverPosition(std::nullopt);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                       e.window.event == SDL_WINDOWEVENT_HIDDEN ||
                       e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                // Away from the player (in the browser: the tab hidden or the page blurred):
                // nothing held may stick until they are back.
                state.ReleaseAll();
                // The per-pad records must be cleared too, or the next PublishPads, caused by any
                // pad event, would press the old buttons again.
                for (Pad& p : pads_) {
                    p.buttons.fill(false);
                    p.axes.fill(0.f);
                }
            }
            break;
        case SDL_CONTROLLERDEVICEADDED:
            OpenController(e.cdevice.which);
            PublishPads(state);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            CloseController(e.cdevice.which);
            PublishPads(state);  // the removed pad's held buttons are released
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto b = SdlKeyMap::FromControllerButton(e.cbutton.button))
                PadFor(e.cbutton.which).buttons[static_cast<size_t>(*b)] =
                    e.type == SDL_CONTROLLERBUTTONDOWN;
            PublishPads(state);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (auto a = SdlKeyMap::FromControllerAxis(e.caxis.axis)) {
                float v = static_cast<float>(e.caxis.value) / kAxisFullScale;
                // SDL reports a stick pushed down as positive, so a raw 32767 on a Y axis becomes
                // -1.
                if (*a == PadAxis::LeftY || *a == PadAxis::RightY) v = -v;  // up is positive
                PadFor(e.caxis.which).axes[static_cast<size_t>(*a)] = v;
            }
            PublishPads(state);
            break;
        default:
            break;
    }
}

// Takes a device index, which is what SDL's added event carries; the removed, button and axis
// events carry the instance id, so that is what the pad is stored under.
void SdlEventPump::OpenController(int deviceIndex) {
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) {
        Log::Warn("input: cannot open game controller {}: {}", deviceIndex, SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    for (const Pad& p : pads_)
        if (p.instanceId == id) {
            // SDL counts opens of the same controller, so this close only undoes the open above
            // and the stored handle stays valid.
            SDL_GameControllerClose(c);  // already open (SDL reports pads present at start-up)
            return;
        }
    pads_.push_back(Pad{id, c, {}, {}});
    Log::Info("input: game controller connected: {}",
              SDL_GameControllerName(c) ? SDL_GameControllerName(c) : "unnamed");
}

// Takes the instance id, not a device index. An id that is not in pads_ is ignored, and an entry
// without a handle is erased with nothing to close.
void SdlEventPump::CloseController(std::int32_t instanceId) {
    auto it = std::find_if(pads_.begin(), pads_.end(),
                           [&](const Pad& p) { return p.instanceId == instanceId; });
    if (it == pads_.end()) return;
    if (it->controller) SDL_GameControllerClose(it->controller);
    pads_.erase(it);
    Log::Info("input: game controller disconnected");
}

// The reference points into pads_, so use it at once: adding or removing a pad can invalidate it.
SdlEventPump::Pad& SdlEventPump::PadFor(std::int32_t instanceId) {
    for (Pad& p : pads_)
        if (p.instanceId == instanceId) return p;
    // An event from a pad we did not open (its added event went to another pump): track it.
    pads_.push_back(Pad{instanceId, nullptr, {}, {}});
    return pads_.back();
}

// Feeds the union of all pads, and a button stays down while at least one pad holds it. If two
// pads hold A and one lets go, InputState sees no change and records no up edge. With no pads
// left, every button is released and every axis reads 0.
void SdlEventPump::PublishPads(InputState& state) const {
    for (int b = 0; b < kPadButtonCount; ++b) {
        bool down = false;
        for (const Pad& p : pads_)
            down = down || p.buttons[static_cast<size_t>(b)];
        state.SetPadButton(static_cast<PadButton>(b), down);
    }
    // Per axis, the pad deflected furthest wins, so a resting second pad does not cancel.
    for (int a = 0; a < kPadAxisCount; ++a) {
        float v = 0.f;
        for (const Pad& p : pads_) {
            const float pv = p.axes[static_cast<size_t>(a)];
            // Compared by magnitude with the sign kept: 0.3 and -0.8 give -0.8. On a tie the
            // earlier pad in pads_ wins.
            if (std::abs(pv) > std::abs(v)) v = pv;
        }
        state.SetPadAxis(static_cast<PadAxis>(a), v);
    }
    state.SetPadCount(static_cast<int>(pads_.size()));
}

}  // namespace ab
