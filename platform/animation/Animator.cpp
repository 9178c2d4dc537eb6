/*
 * Joins one object's state machine to the rest of the engine. Awake registers with the
 * AnimationSystem, whose per-frame Advance hands scaled time to the state machine; that calls back
 * into Deliver for each event reached, and Deliver passes it to the object's receivers. The public
 * setters and getters funnel through Find, which turns an id and an expected type into an index,
 * so a bad parameter ends in a warning and not in a wrong access.
 */
#include "platform/animation/Animator.h"

#include <algorithm>

#include "platform/animation/AnimationEventReceiver.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace ab {

namespace {
// The name getters return references, so the case without a state needs a string that outlives the
// call.
const std::string kNoState;
}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    sm_.SetController(std::move(controller));
}

// Covers an animator destroyed without OnDestroy; after OnDestroy system_ is null and nothing is
// unregistered twice.
Animator::~Animator() {
    if (system_) system_->Unregister(this);
}

// The service is looked up only here, so an AnimationSystem created after this call does not pick
// the animator up.
void Animator::Awake() {
    system_ = engine().Service<AnimationSystem>();
    if (system_) system_->Register(this);
}

void Animator::OnDestroy() {
    if (system_) system_->Unregister(this);
    system_ = nullptr;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Warnings count per controller: the new one may lack the same parameter and should be
    // reported again.
    warned_.clear();
    sm_.SetController(std::move(controller));
}

void Animator::Rebind() {
    sm_.Rebind();
}

// The name or id becomes an index into the controller's states, which is what the state machine
// works with. On failure the current state goes on playing.
bool Animator::Play(std::string_view stateName) {
    const int state = controller() ? controller()->FindState(stateName) : -1;
    if (state < 0) {
        Log::Warn("animator on '{}': no state \"{}\" to play", gameObject().name(), stateName);
        return false;
    }
    sm_.Play(state);
    return true;
}

bool Animator::Play(int stateId) {
    const int state = controller() ? controller()->FindState(stateId) : -1;
    if (state < 0) {
        Log::Warn("animator on '{}': no state with id {} to play", gameObject().name(), stateId);
        return false;
    }
    sm_.Play(state);
    return true;
}

// The reference points into the controller's state list, so copy the name if it must outlive a
// controller change.
const std::string& Animator::currentStateName() const {
    const int s = sm_.currentState();
    return s < 0 ? kNoState : controller()->states()[static_cast<size_t>(s)].name;
}

int Animator::currentStateId() const {
    const int s = sm_.currentState();
    return s < 0 ? 0 : controller()->states()[static_cast<size_t>(s)].id;
}

const std::string& Animator::previousStateName() const {
    const int s = sm_.previousState();
    return s < 0 ? kNoState : controller()->states()[static_cast<size_t>(s)].name;
}

void Animator::Advance(float frameSeconds) {
    // The clamp keeps time from running backwards. With speed 1.5 a frame of 0.02 s plays 0.03 s;
    // with speed -2 it plays none.
    sm_.Advance(static_cast<double>(frameSeconds) * std::max(0.f, speed), this);
}

// Passes one event to the receivers and tells the state machine whether to go on: false, when a
// handler disabled this animator or deactivated its object, ends the frame's playback. The size
// and the component are fetched anew on each step because a handler that adds components may
// reallocate the list.
bool Animator::Deliver(const AnimationEvent& event) {
    // Index loop: a handler may add components to this object.
    GameObject& object = gameObject();
    for (size_t i = 0; i < object.components().size(); ++i) {
        Component* c = object.components()[i].get();
        if (!c->isActiveAndEnabled()) continue;
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(c))
            receiver->OnAnimationEvent(event.name, event.value);
    }
    return isActiveAndEnabled();
}

// A parameter of another type counts as missing, so an Int is never read as a Float. The warned
// ids are kept without the type, so a second mistake on the same id under the same controller
// stays silent. warned_ is mutable because the const getters come through here too.
int Animator::Find(int id, std::string_view name, AnimatorParameterType type) const {
    const AnimatorController* c = controller().get();
    const int index = c ? c->FindParameter(id) : -1;
    if (index >= 0 && c->parameters()[static_cast<size_t>(index)].type == type) return index;
    if (std::find(warned_.begin(), warned_.end(), id) == warned_.end()) {
        warned_.push_back(id);
        // Callers that pass an id leave the name empty, so the message can show only the number.
        const std::string what =
            name.empty() ? "with id " + std::to_string(id) : "\"" + std::string(name) + "\"";
        Log::Warn("animator on '{}': controller '{}' has no {} parameter {}", gameObject().name(),
                  c ? c->name() : std::string("(none)"), AnimatorParameterTypeName(type), what);
    }
    return -1;
}

bool Animator::SetFlag(int id, std::string_view name, AnimatorParameterType type, bool value) {
    const int p = Find(id, name, type);
    if (p < 0) return false;
    sm_.SetFlag(p, value);
    return true;
}

bool Animator::SetInt(int id, std::string_view name, int value) {
    const int p = Find(id, name, AnimatorParameterType::Int);
    if (p < 0) return false;
    sm_.SetInt(p, value);
    return true;
}

bool Animator::SetReal(int id, std::string_view name, float value) {
    const int p = Find(id, name, AnimatorParameterType::Float);
    if (p < 0) return false;
    sm_.SetFloat(p, value);
    return true;
}

// False means either unset or missing; HasParameter tells whether the id exists at all.
bool Animator::GetFlag(int id, std::string_view name, AnimatorParameterType type) const {
    const int p = Find(id, name, type);
    return p >= 0 && sm_.GetFlag(p);
}

int Animator::GetInteger(std::string_view name) const {
    const int p = Find(StringToHash(name), name, AnimatorParameterType::Int);
    return p < 0 ? 0 : sm_.GetInt(p);
}

int Animator::GetInteger(int id) const {
    const int p = Find(id, {}, AnimatorParameterType::Int);
    return p < 0 ? 0 : sm_.GetInt(p);
}

float Animator::GetFloat(std::string_view name) const {
    const int p = Find(StringToHash(name), name, AnimatorParameterType::Float);
    return p < 0 ? 0.f : sm_.GetFloat(p);
}

float Animator::GetFloat(int id) const {
    const int p = Find(id, {}, AnimatorParameterType::Float);
    return p < 0 ? 0.f : sm_.GetFloat(p);
}

}  // namespace ab
