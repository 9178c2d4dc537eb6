#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/HookList.h"
#include "platform/scene/RoutineScheduler.h"
#include "platform/scene/SceneLoad.h"
#include "platform/scene/SceneRegistry.h"
#include "platform/scene/Template.h"

namespace ab {

class EngineSystem;

// The main loop and the owner of every object. One frame (Step) runs, in order:
//   1 input is polled (systems)
//   2 zero or more fixed physics steps of 0.02 s from an accumulator of frame time; each step
//     runs every active component's FixedUpdate, then the systems' PhysicsStep (bodies move,
//     trigger callbacks are delivered)
//   3 Update of every active component
//   4 routines whose wait has ended resume
//   5 navigation agents move (systems)   6 animators advance and fire events (systems)
//   7 LateUpdate of every active component
//   8 objects destroyed during the frame are removed, a requested scene switch happens, and
//     components created during the frame get Start (before their first FixedUpdate/Update)
//   9 the frame is drawn (systems)
// Hooks run in object creation order, then component order. Nothing here uses threads.
class Engine {
public:
    static constexpr double kMaxFrameSeconds = 0.25;  // a longer frame (a hitch) is clamped

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // ---- objects -------------------------------------------------------------------------
    // A new, active object at the origin under `parent` (nullptr = root of the current scene,
    // or of the scene being built).
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    GameObject* Instantiate(const Template& t, Transform* parent = nullptr) {
        return t.Instantiate(*this, parent);
    }
    // Deferred removal of the object and its subtree at the end of this frame, or at the end of
    // the first frame whose game time is past `delaySeconds` from now.
    void Destroy(GameObject* object, float delaySeconds = 0.f);
    void Destroy(Component* component);
    // Keeps a root object (and its subtree) through scene switches.
    void DontDestroyOnLoad(GameObject* object);

    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    // Calls `fn(GameObject&)` for each object FindGameObjectsWithTag would list, in that order,
    // until it returns false; nothing is allocated.
    template <typename Fn>
    void ForEachWithTag(std::string_view tag, Fn&& fn) const;
    // "Root/Child/Grandchild": the first active root with that name, then child names.
    GameObject* Find(std::string_view path) const;
    template <typename T>
    T* FindObjectOfType() const;
    std::vector<GameObject*> RootObjects() const;
    size_t objectCount() const { return objects_.size() - removedObjects_; }  // alive ones
    // Objects ever created by this engine (rises by one with each CreateObject).
    std::uint64_t createdObjectCount() const { return nextObjectId_ - 1; }

    // While a BuildScope lives, new components wait with Awake/OnEnable until the outermost
    // scope closes; templates and scene builders use it so recipes configure before Awake.
    class BuildScope {
    public:
        explicit BuildScope(Engine& e) : engine_(e) { ++engine_.buildDepth_; }
        ~BuildScope() { engine_.EndBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Engine& engine_;
    };

    // ---- the loop ------------------------------------------------------------------------
    void Step(double frameSeconds);
    void RunFrames(int frames, double frameSeconds = 1.0 / 60.0);
    // Runs frames until `seconds` of game time have passed or `stop` returns true.
    void RunFor(double seconds, double frameSeconds = 1.0 / 60.0,
                const std::function<bool()>& stop = nullptr);
    bool inFrame() const { return inFrame_; }
    int physicsStepsLastFrame() const { return stepsLastFrame_; }

    // Where the fixed steps stand: frame time not yet stepped, and the time of the last step.
    // A replay puts them back as they were when its battle began (with Time::Restore).
    struct StepClock {
        double accumulator = 0;
        double fixedTime = 0;
    };
    StepClock stepClock() const { return {accumulator_, fixedTime_}; }
    void RestoreStepClock(const StepClock& clock) {
        accumulator_ = clock.accumulator;
        fixedTime_ = clock.fixedTime;
    }
    // Starts the components created outside a frame now (Start hooks), as the end of a frame
    // does, rather than at the next frame's beginning: a scene loaded between frames then
    // starts at the time it was loaded, as a scene switched in by a frame does.
    void StartNewComponents() { FlushStarts(); }
    // A scene switched in between frames in the two steps a frame's end takes, for a replay
    // that must start a scene as the game did: build it staged (its objects wait, asleep, as
    // LoadSceneAsync builds them), then switch it in (they wake; Start follows with
    // StartNewComponents). Build is false for an unknown name.
    bool BuildStagedNow(const std::string& name);
    void ActivateStagedNow();

    // Non-owning; a system must outlive the engine or be removed first.
    void AddSystem(EngineSystem* system);
    // The same, placed just before `next` (at the end when `next` is not registered): a
    // renderer goes before the UI, so the UI draws over the scene while every other phase keeps
    // its order.
    void AddSystemBefore(EngineSystem* system, EngineSystem* next);
    void RemoveSystem(EngineSystem* system);
    // True while a registered system draws the scene (EngineSystem::DrawsScene): a headless
    // run draws nothing, so purely visual work can be skipped.
    bool sceneDrawn() const { return sceneDrawers_ > 0; }

    // Engine services by type (the physics world, the navigation world, the main camera …):
    // non-owning pointers that platform libraries register for their components to find.
    template <typename T>
    void SetService(T* service) {
        services_[std::type_index(typeid(T))] = service;
    }
    template <typename T>
    T* Service() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }

    RoutineScheduler& routines() { return routines_; }
    TemplateRegistry& templates() { return templates_; }
    const TemplateRegistry& templates() const { return templates_; }

    // ---- scenes --------------------------------------------------------------------------
    SceneRegistry& scenes() { return scenes_; }
    // Replaces the current scene: at the end of this frame when called inside a frame, at once
    // otherwise. False for an unknown name (nothing changes).
    bool LoadScene(const std::string& name);
    // Builds the scene at the end of this frame (or the next frame when called outside one) and
    // swaps it in once allowed. Nullptr for an unknown name.
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    const std::string& activeSceneName() const { return activeScene_; }

    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    static constexpr std::string_view kUntagged = "Untagged";
    // The lists are compacted when more than kCompactMinimum + 1/kCompactDivisor of them is
    // removed entries.
    static constexpr size_t kCompactMinimum = 256;
    static constexpr size_t kCompactDivisor = 4;
    static bool Findable(const GameObject& o);
    void IndexTag(GameObject* o);
    void UnindexTag(GameObject* o);
    void RegisterComponent(Component* c);
    void EndBuild();
    void Awaken(Component* c);
    void NotifyEnable(Component* c);
    void NotifyDisable(Component* c);
    void SetLive(Component* c, bool live);  // in the hook lists
    void OnActiveChanged(GameObject& object, bool nowActive);
    void LayerChanged(GameObject& object);
    void QueueStart(Component* c);
    void FlushStarts();
    void ProcessDestroyQueue();
    void CompactLists();
    void RemoveObject(GameObject* object);
    void DestroyImmediateAll(bool includePersistent);
    void SwitchTo(const std::string& name, const SceneRegistry::Builder& builder, bool staged);
    void AdvanceLoads();
    void ActivateStaged();
    template <typename Fn>
    void ForEachReady(const HookList& list, Fn&& fn);

    // Creation order. Removed objects stay listed (flagged destroyRequested_, skipped by every
    // walk) until the next compaction, like removed components in the hook lists below: the
    // lists are compacted once the removed share is large, so one removal costs no full pass.
    std::vector<std::unique_ptr<GameObject>> objects_;
    size_t removedObjects_ = 0;                          // listed in objects_ but removed
    size_t removedComponents_ = 0;                       // in graveyard_ since the last compaction
    std::vector<std::unique_ptr<Component>> graveyard_;  // removed from live objects
    // The components whose type overrides FixedUpdate / Update / LateUpdate, creation order.
    HookList fixedUpdaters_{HookList::kFixed}, updaters_{HookList::kUpdate},
        lateUpdaters_{HookList::kLate};
    std::vector<Component*> pendingAwake_;
    std::vector<Component*> stagedAwake_;
    // Awoken components waiting for Start, in awakening order; only those active and enabled
    // are queued (others join when enabled). nextStart_: enabled during a flush behind the
    // flush's position, so they start in the next one.
    std::vector<Component*> pendingStart_;
    std::vector<Component*> nextStart_;
    size_t flushIndex_ = 0;
    bool flushing_ = false;
    bool startsUnordered_ = false;  // pendingStart_ needs sorting by awakening order
    std::uint64_t nextAwakeSeq_ = 1;
    struct DelayedDestroy {
        double at;
        std::weak_ptr<void> token;
        GameObject* object;
    };
    std::vector<DelayedDestroy> delayed_;
    std::vector<GameObject*> markedObjects_;    // marked for removal since the last removal
    std::vector<Component*> markedComponents_;  // single components marked likewise
    std::vector<GameObject*> destroyBatch_, destroyTouched_;  // scratch of ProcessDestroyQueue
    std::vector<DelayedDestroy> delayedStill_;                // scratch
    std::vector<Transform*> walk_;                            // scratch for subtree walks
    struct TagHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // Tagged objects (all but "Untagged") by tag, in creation order, for FindWithTag.
    std::unordered_map<std::string, std::vector<GameObject*>, TagHash, std::equal_to<>> tagIndex_;
    std::vector<EngineSystem*> systems_;
    std::unordered_map<std::type_index, void*> services_;
    RoutineScheduler routines_;
    TemplateRegistry templates_;
    SceneRegistry scenes_;
    std::string activeScene_;
    std::string pendingScene_;
    std::shared_ptr<SceneLoad> asyncLoad_;
    double accumulator_ = 0;
    double fixedTime_ = 0;
    std::uint64_t nextObjectId_ = 1;
    int buildDepth_ = 0;
    int stepsLastFrame_ = 0;
    int sceneDrawers_ = 0;
    bool buildingStaged_ = false;
    bool inFrame_ = false;
    bool destroyDirty_ = false;
    bool quitRequested_ = false;
};

template <typename Fn>
void Engine::ForEachWithTag(std::string_view tag, Fn&& fn) const {
    if (tag != kUntagged) {
        auto it = tagIndex_.find(tag);
        if (it == tagIndex_.end()) return;
        for (GameObject* o : it->second)
            if (Findable(*o) && !fn(*o)) return;
        return;
    }
    for (const auto& o : objects_)
        if (Findable(*o) && o->tag_ == tag && !fn(*o)) return;
}

template <typename T>
T* Engine::FindObjectOfType() const {
    for (const auto& o : objects_)
        if (o->slot_ != SceneSlot::Staging && o->activeInHierarchy() && !o->destroyRequested())
            if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace ab
