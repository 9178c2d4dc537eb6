/*
 * Gives scene tests two recorders that turn engine callbacks into lines of text, so a test can
 * compare the order of a whole frame with one expected list. One sits on a game object as a
 * component, the other listens as an engine system. Both append to a log owned by the test, and
 * sharing one log interleaves their lines in call order.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/EngineSystem.h"
#include "platform/scene/GameObject.h"

namespace ab::test {

// Appends "<label>.<hook>" to a shared log for every hook it receives.
class HookRecorder : public Component {
public:
    // The log is borrowed, so it must outlive the component, including the OnDisable and OnDestroy
    // calls of its teardown. The label tells several recorders on one log apart.
    HookRecorder(std::vector<std::string>* log, std::string label)
        : log_(log), label_(std::move(label)) {}
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void FixedUpdate() override { Add("FixedUpdate"); }
    void Update() override { Add("Update"); }
    void LateUpdate() override { Add("LateUpdate"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }

private:
    void Add(const char* hook) { log_->push_back(label_ + "." + hook); }
    std::vector<std::string>* log_;
    std::string label_;
};

// Records the engine phases that systems see.
class PhaseRecorder : public EngineSystem {
public:
    explicit PhaseRecorder(std::vector<std::string>* log) : log_(log) {}
    void PollInput() override { log_->push_back("input"); }
    void PhysicsStep(float) override { log_->push_back("physics"); }
    void NavigationUpdate(float) override { log_->push_back("navigation"); }
    void AnimationUpdate(float) override { log_->push_back("animation"); }
    void Draw() override { log_->push_back("draw"); }

private:
    std::vector<std::string>* log_;
};

}  // namespace ab::test
