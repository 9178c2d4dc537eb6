#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationEventReceiver.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerLoader.h"
#include "platform/core/Time.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"

namespace ab::test {

// Records every animation event its object receives, with the game time and the state the
// animator was in; an optional reaction runs after recording.
class EventLog : public Component, public AnimationEventReceiver {
public:
    struct Entry {
        std::string name;
        int value;
        float time;
    };
    std::vector<Entry> entries;
    std::function<void(std::string_view name, int value)> react;

    void OnAnimationEvent(std::string_view name, int value) override {
        entries.push_back({std::string(name), value, Time::time()});
        if (react) react(name, value);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& e : entries)
            out.push_back(e.name);
        return out;
    }
    std::vector<int> ValuesOf(std::string_view name) const {
        std::vector<int> out;
        for (const auto& e : entries)
            if (e.name == name) out.push_back(e.value);
        return out;
    }
};

inline std::shared_ptr<const AnimatorController> Controller(std::string_view json) {
    return AnimatorControllerLoader::Parse(json, "test.json");
}

inline std::shared_ptr<const AnimatorController> ExampleWeapon() {
    return AnimatorControllerLoader::Load(std::string(AB_DATA_DIR) +
                                          "/animation/example_weapon.json");
}

// An engine with its animation system and one object carrying an animator and an event log.
struct AnimatorRig {
    Engine engine;
    AnimationSystem system{engine};  // declared after the engine: destroyed before it
    GameObject* object = nullptr;
    Animator* animator = nullptr;
    EventLog* log = nullptr;

    explicit AnimatorRig(std::shared_ptr<const AnimatorController> controller) {
        object = engine.CreateObject("Combatant");
        animator = object->AddComponent<Animator>(std::move(controller));
        log = object->AddComponent<EventLog>();
    }
    // Frames of `frameSeconds` until the game time has reached `seconds`.
    void RunUntil(double seconds, double frameSeconds = 1.0 / 60.0) {
        while (!Time::Reached(seconds))
            engine.Step(frameSeconds);
    }
};

}  // namespace ab::test
