#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/scene/EngineSystem.h"

namespace ab {

class Animator;
class Engine;

// Advances every animator of one engine in the animation phase of the frame (after navigation,
// before LateUpdate). Animators find it as the engine's AnimationSystem service when they wake
// and leave it when destroyed. Each frame it advances, in the order their objects were created
// (then component order), every animator that has started and is active and enabled, so event
// handlers of different objects run in a stable order. An animator created during a frame first
// moves in the next one, like a component's first Update comes after its Start.
//
// Lifetime: construct it after the engine and destroy it before the engine (for example as a
// local or member declared after the Engine). It registers itself as a system and as the service
// on construction and removes both on destruction.
class AnimationSystem final : public EngineSystem {
public:
    explicit AnimationSystem(Engine& engine);
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    void AnimationUpdate(float frameSeconds) override;

    size_t animatorCount() const;  // registered animators, running or not

private:
    friend class Animator;
    void Register(Animator* animator);
    void Unregister(Animator* animator);

    struct Entry {
        std::uint64_t objectId;
        std::uint64_t sequence;  // registration order, for several animators on one object
        Animator* animator;      // nullptr once unregistered during an update
    };
    static bool Before(const Entry& a, const Entry& b);
    void Insert(const Entry& e);

    Engine& engine_;
    std::vector<Entry> entries_;  // sorted by Before
    std::vector<Entry> arrived_;  // registered during an update, merged after it
    std::uint64_t nextSequence_ = 0;
    bool updating_ = false;
    bool removedDuringUpdate_ = false;
};

}  // namespace ab
