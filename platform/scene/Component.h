#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/scene/Routine.h"

namespace ab {

class Collider;  // platform/physics
class Engine;
class GameObject;
class Transform;

// A behaviour attached to a GameObject. Hooks, in the order the engine calls them:
//   Awake        once, when the object is first active (after the whole template is built)
//   OnEnable     each time the component becomes active and enabled
//   Start        once, before the component's first FixedUpdate/Update
//   FixedUpdate  every physics step (0.02 s)
//   OnTrigger*   after each physics step, for trigger contacts of this object's colliders
//   Update       every frame
//   LateUpdate   every frame, after routines, navigation and animation
//   OnDisable    each time it stops being active and enabled
//   OnDestroy    once, when the object or component is removed at the end of a frame
// Components are created only through GameObject::AddComponent and owned by their object.
class Component {
public:
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;
    Engine& engine() const;
    const std::string& tag() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;

    // Timed behaviour owned by this component (see Routine). Starting a routine on an inactive
    // object does nothing and returns an empty handle, as the routine would be stopped at once.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    std::weak_ptr<void> aliveToken() const { return alive_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    Component() = default;

    // Which per-step hooks a component type overrides; the loop calls only those.
    enum HookBits : unsigned { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };
    template <typename T>
    static constexpr unsigned HooksOf() {
        // &T::Update names Component::Update exactly when no class between T and Component
        // declares its own.
        unsigned bits = 0;
        if (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) bits |= kFixedUpdate;
        if (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) bits |= kUpdate;
        if (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) bits |= kLateUpdate;
        return bits;
    }

private:
    friend class GameObject;
    friend class Engine;
    friend class HookList;
    friend class RoutineScheduler;

    static constexpr std::uint32_t kNoHookSlot = 0xffffffffu;

    GameObject* object_ = nullptr;
    unsigned hooks_ = kFixedUpdate | kUpdate | kLateUpdate;
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledNotified_ = false;  // OnEnable called and OnDisable not yet
    bool destroyRequested_ = false;
    bool destroyed_ = false;
    bool queuedStart_ = false;    // in the engine's start queue
    std::uint64_t awakeSeq_ = 0;  // order of Awake among all components of the engine
    // Place in the engine's FixedUpdate, Update and LateUpdate lists (HookList), if listed.
    std::array<std::uint32_t, 3> hookSlots_{kNoHookSlot, kNoHookSlot, kNoHookSlot};
    // Ids of routines started by this component and maybe still running (the scheduler prunes
    // finished ones), so stopping them all looks only at these. Held inline; only a component
    // with more than kInlineRoutineIds routines running at once spills into moreRoutineIds_.
    static constexpr size_t kInlineRoutineIds = 8;
    std::array<std::uint64_t, kInlineRoutineIds> routineIds_{};
    size_t routineIdCount_ = 0;
    std::vector<std::uint64_t> moreRoutineIds_;
};

}  // namespace ab
