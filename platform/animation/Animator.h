#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorHash.h"
#include "platform/animation/AnimatorStateMachine.h"
#include "platform/scene/Component.h"

namespace ab {

class AnimationSystem;

// The animation state machine of one object: plays a shared AnimatorController, holds this
// object's parameter values and delivers the events its clips reach to the object's
// AnimationEventReceiver components (in component order, enabled ones only).
//
// The AnimationSystem of the engine advances it once per frame after navigation and before the
// components' LateUpdate, from the frame after it started; an inactive object's or a disabled
// animator keeps its state and does not move. Without an AnimationSystem service it moves only
// when Advance is called. How one frame walks through events and transitions is described in
// AnimatorStateMachine.h.
//
// Parameters are addressed by name or by id (StringToHash(name), stable across runs: keep ids
// in constants). A trigger stays set until a transition that tests it is taken, or until
// ResetTrigger / Rebind / SetController. Setting or reading a parameter the controller does not
// have with that type returns false (getters: the type's zero) and logs one warning per
// parameter and controller: controllers are content, and a missing parameter is a content
// mistake the game survives.
//
// From inside an event handler: parameter changes count from the event's moment on; Play, Rebind
// and SetController take effect at once and the rest of the frame's time plays in the new
// state; disabling the animator or deactivating its object ends its frame after that event.
class Animator final : public Component, private AnimatorStateMachine::EventSink {
public:
    static constexpr int StringToHash(std::string_view name) { return AnimatorNameHash(name); }

    explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr);
    ~Animator() override;

    // Multiplies the frame time: 1 plays normally, 0 pauses; a negative value counts as 0.
    float speed = 1.f;

    // Replaces the controller (a weapon brings its own) and resets to its initial state with its
    // parameter defaults. nullptr leaves the animator empty: no state, no parameters.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return sm_.controller(); }

    bool SetTrigger(std::string_view name) {
        return SetFlag(StringToHash(name), name, Trigger, true);
    }
    bool SetTrigger(int id) { return SetFlag(id, {}, Trigger, true); }
    bool ResetTrigger(std::string_view name) {
        return SetFlag(StringToHash(name), name, Trigger, false);
    }
    bool ResetTrigger(int id) { return SetFlag(id, {}, Trigger, false); }
    bool SetBool(std::string_view name, bool v) {
        return SetFlag(StringToHash(name), name, Bool, v);
    }
    bool SetBool(int id, bool v) { return SetFlag(id, {}, Bool, v); }
    bool SetInteger(std::string_view name, int v) { return SetInt(StringToHash(name), name, v); }
    bool SetInteger(int id, int v) { return SetInt(id, {}, v); }
    bool SetFloat(std::string_view name, float v) { return SetReal(StringToHash(name), name, v); }
    bool SetFloat(int id, float v) { return SetReal(id, {}, v); }

    bool GetTrigger(std::string_view name) const {
        return GetFlag(StringToHash(name), name, Trigger);
    }
    bool GetTrigger(int id) const { return GetFlag(id, {}, Trigger); }
    bool GetBool(std::string_view name) const { return GetFlag(StringToHash(name), name, Bool); }
    bool GetBool(int id) const { return GetFlag(id, {}, Bool); }
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    bool HasParameter(int id) const { return controller() && controller()->FindParameter(id) >= 0; }

    // Back to the initial state at clip time 0 with every parameter at its default (a pooled
    // combatant placed again, a revive). No event fires until the next frame plays.
    void Rebind();
    // Jumps to a state at clip time 0 (no cross-fade, parameters untouched). False, with a
    // warning, for a state the controller does not have.
    bool Play(std::string_view stateName);
    bool Play(int stateId);

    // The current state ("" / 0 without a controller) and how far it has played: normalized
    // time counts loops past 1 (a non-looping clip holds its last pose from 1 on); clip time is
    // the pose position inside the clip in seconds.
    const std::string& currentStateName() const;
    int currentStateId() const;
    bool IsInState(std::string_view stateName) const {
        return controller() && currentStateId() == StringToHash(stateName);
    }
    float normalizedTime() const { return sm_.normalizedTime(); }
    float clipTimeSeconds() const { return sm_.clipTimeSeconds(); }
    // For renderers that cross-fade: the state the last transition left ("" if none), its
    // normalized time when left, and the current state's weight 0..1 in the fade.
    const std::string& previousStateName() const;
    float previousNormalizedTime() const { return sm_.previousNormalizedTime(); }
    float blendWeight() const { return sm_.blendWeight(); }

    // Plays `frameSeconds` × speed of animation now. The AnimationSystem calls this; tests and
    // tools may call it for an animator no system drives. Not from this animator's own handler.
    void Advance(float frameSeconds);
    bool started() const { return started_; }
    const AnimatorStateMachine& stateMachine() const { return sm_; }

    void Awake() override;
    void Start() override { started_ = true; }
    void OnDestroy() override;

private:
    friend class AnimationSystem;
    static constexpr AnimatorParameterType Trigger = AnimatorParameterType::Trigger;
    static constexpr AnimatorParameterType Bool = AnimatorParameterType::Bool;

    bool Deliver(const AnimationEvent& event) override;
    // The parameter index for id with that type, or -1 after warning once.
    int Find(int id, std::string_view name, AnimatorParameterType type) const;
    bool SetFlag(int id, std::string_view name, AnimatorParameterType type, bool value);
    bool SetInt(int id, std::string_view name, int value);
    bool SetReal(int id, std::string_view name, float value);
    bool GetFlag(int id, std::string_view name, AnimatorParameterType type) const;

    AnimatorStateMachine sm_;
    AnimationSystem* system_ = nullptr;  // the system that advances it, or nullptr
    mutable std::vector<int> warned_;    // parameter ids already warned about, this controller
    bool started_ = false;
};

}  // namespace ab
