/*
 * Owns the objects of a running game and drives them frame by frame. A new component is listed for
 * its per-step hooks, then awoken at once, at the end of a build scope, or held back while staged;
 * awakening numbers it, and a flush starts components by that number. Destroying only marks: the
 * destroy queue later runs the closing hooks, and memory is freed when the lists are compacted, so
 * raw pointers in them stay readable until then. Hooks may create, disable or destroy things in
 * the middle of a walk, which is why state flags are set before a hook is called.
 */
#include "platform/scene/Engine.h"

#include <algorithm>
#include <cassert>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/EngineSystem.h"

namespace ab {

Engine::Engine() {
    Time::Reset();
}

Engine::~Engine() {
    // Torn down in the body, while the members still exist, because OnDisable and OnDestroy may
    // call back into the engine.
    routines_.StopAll();
    DestroyImmediateAll(true);
}

// ---- objects ----------------------------------------------------------------------------

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
    // A child shares its parent's slot, so a tree never starts out split between scenes; only a
    // root looks at whether a staged build is running.
    const SceneSlot slot = parent ? parent->gameObject().sceneSlot()
                                  : (buildingStaged_ ? SceneSlot::Staging : SceneSlot::Current);
    auto owned = std::make_unique<GameObject>(*this, std::move(name), slot);
    GameObject* obj = owned.get();
    obj->id_ = nextObjectId_++;
    // Appending with rising ids keeps objects_ in creation order, which the searches below rely on
    // for their answers.
    objects_.push_back(std::move(owned));
    if (parent) {
        obj->transform_.parent_ = parent;
        parent->AddChild(&obj->transform_);
        obj->transform_.MarkChanged();
        // Under an inactive parent the object begins inactive, so its components stay unawoken
        // until OnActiveChanged reaches them.
        obj->activeInHierarchy_ = parent->gameObject().activeInHierarchy();
    }
    return obj;
}

void Engine::Destroy(GameObject* object, float delaySeconds) {
    if (!object || object->destroyRequested_) return;
    // A delayed request marks nothing yet: the object lives and can be found until its time comes.
    // The token lets the queue drop the entry if the object has gone before then.
    if (delaySeconds > 0.f) {
        delayed_.push_back({Time::timeAsDouble() + delaySeconds, object->aliveToken(), object});
        return;
    }
    // Marks the whole subtree with an explicit stack. A descendant marked earlier is not listed
    // twice, but its children are still walked, as some may have been added since.
    walk_.clear();
    walk_.push_back(&object->transform_);
    while (!walk_.empty()) {
        Transform* t = walk_.back();
        walk_.pop_back();
        if (!t->owner_->destroyRequested_) {
            t->owner_->destroyRequested_ = true;
            markedObjects_.push_back(t->owner_);
        }
        for (Transform* c : t->children_)
            walk_.push_back(c);
    }
    destroyDirty_ = true;
}

void Engine::Destroy(Component* component) {
    if (!component || component->destroyRequested_) return;
    // Only the component is marked; its object survives and stays findable.
    component->destroyRequested_ = true;
    markedComponents_.push_back(component);
    destroyDirty_ = true;
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Keeping works on whole trees: passing a child keeps its root and everything below it.
    Transform* root = object->transform().root();
    root->owner_->keepOnLoad_ = true;
    if (root->owner_->slot_ == SceneSlot::Staging) return;  // becomes persistent on activation
    std::vector<Transform*> stack{root};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->owner_->slot_ = SceneSlot::Persistent;
        for (Transform* c : t->children_)
            stack.push_back(c);
    }
}

bool Engine::Findable(const GameObject& o) {
    return o.slot_ != SceneSlot::Staging && !o.destroyRequested_ && o.activeInHierarchy_;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    // The index holds no untagged objects, so that one tag needs a scan over all objects.
    if (tag != kUntagged) {
        auto it = tagIndex_.find(tag);
        if (it == tagIndex_.end()) return nullptr;
        for (GameObject* o : it->second)
            if (Findable(*o)) return o;
        return nullptr;
    }
    for (const auto& o : objects_)
        if (Findable(*o) && o->tag_ == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    if (tag != kUntagged) {
        auto it = tagIndex_.find(tag);
        if (it != tagIndex_.end())
            for (GameObject* o : it->second)
                if (Findable(*o)) out.push_back(o);
        return out;
    }
    for (const auto& o : objects_)
        if (Findable(*o) && o->tag_ == tag) out.push_back(o.get());
    return out;
}

// Keeps each list sorted by id, so a lookup returns the oldest match, as a scan of objects_ would.
// Giving object 3 a tag held by 1 and 5 puts it between them.
void Engine::IndexTag(GameObject* o) {
    if (o->tag_ == kUntagged) return;
    auto& list = tagIndex_[o->tag_];
    auto at =
        std::lower_bound(list.begin(), list.end(), o,
                         [](const GameObject* a, const GameObject* b) { return a->id_ < b->id_; });
    list.insert(at, o);
}

// Finds the list through the object's present tag, so it has to run before tag_ changes, and
// IndexTag after.
void Engine::UnindexTag(GameObject* o) {
    if (o->tag_ == kUntagged) return;
    auto it = tagIndex_.find(o->tag_);
    if (it == tagIndex_.end()) return;
    auto& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), o), list.end());
    if (list.empty()) tagIndex_.erase(it);
}

// For "A/B/C" the root name is "A" and "B/C" is looked up below it. Without a slash the whole path
// is the root name.
GameObject* Engine::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& o : objects_) {
        if (o->slot_ == SceneSlot::Staging || o->destroyRequested_ || o->transform_.parent_ ||
            o->name_ != rootName)
            continue;
        if (slash == std::string_view::npos) {
            if (o->activeInHierarchy_) return o.get();
            continue;
        }
        // Several roots may share a name: if this one lacks the rest of the path, or the object
        // found is inactive, the search goes on with the next.
        if (Transform* t = o->transform_.Find(path.substr(slash + 1)))
            if (t->gameObject().activeInHierarchy()) return &t->gameObject();
    }
    return nullptr;
}

std::vector<GameObject*> Engine::RootObjects() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (!o->transform_.parent_ && o->slot_ != SceneSlot::Staging && !o->destroyRequested_)
            out.push_back(o.get());
    return out;
}

// ---- component lifecycle ----------------------------------------------------------------

void Engine::RegisterComponent(Component* c) {
    // Being listed does not make the hooks run: ForEachReady also wants the component started,
    // enabled and active.
    if (c->hooks_ & Component::kFixedUpdate) fixedUpdaters_.Add(c);
    if (c->hooks_ & Component::kUpdate) updaters_.Add(c);
    if (c->hooks_ & Component::kLateUpdate) lateUpdaters_.Add(c);
    // Staging is tested before the build depth, so a component built for a staged scene is not
    // awoken by the end of its build scope.
    if (buildingStaged_ || c->object_->slot_ == SceneSlot::Staging) {
        stagedAwake_.push_back(c);
    } else if (buildDepth_ > 0) {
        pendingAwake_.push_back(c);
    } else {
        Awaken(c);
    }
}

void Engine::EndBuild() {
    assert(buildDepth_ > 0 && "BuildScope closed twice");
    // Scopes nest; only the outermost one wakes what was built, so Awake sees the complete
    // template.
    if (--buildDepth_ > 0) return;
    std::vector<Component*> pending;
    // Swapped out first, because an Awake may open a build scope of its own, which adds to
    // pendingAwake_ and would upset a loop over it.
    pending.swap(pendingAwake_);
    for (Component* c : pending)
        Awaken(c);
}

// May be called again for the same component: one that is already awake, destroyed or on an
// inactive object is passed over. The last kind gets its turn from OnActiveChanged.
void Engine::Awaken(Component* c) {
    if (c->awoken_ || c->destroyed_ || c->destroyRequested_ || !c->object_->activeInHierarchy())
        return;
    // Set before the hook, so that toggling the object inside Awake cannot awaken the component a
    // second time.
    c->awoken_ = true;
    c->awakeSeq_ = nextAwakeSeq_++;
    // Queued ahead of the hook: components awoken inside Awake have higher numbers and so land
    // behind this one.
    QueueStart(c);
    c->Awake();
    // Awake may have switched the component off; it then gets OnEnable when it is enabled later.
    if (!c->isActiveAndEnabled()) return;
    // One already marked for removal gets no OnEnable, but runs like the others until it goes.
    SetLive(c, true);
    if (!c->destroyRequested_) NotifyEnable(c);
}

void Engine::SetLive(Component* c, bool live) {
    if (c->hooks_ & Component::kFixedUpdate) fixedUpdaters_.SetLive(c, live);
    if (c->hooks_ & Component::kUpdate) updaters_.SetLive(c, live);
    if (c->hooks_ & Component::kLateUpdate) lateUpdaters_.SetLive(c, live);
}

void Engine::NotifyEnable(Component* c) {
    SetLive(c, true);  // before the hook, which may disable it again
    // The flag pairs the hooks: no second OnEnable without an OnDisable between them, and no
    // OnDisable without an OnEnable before it.
    if (c->enabledNotified_) return;
    c->enabledNotified_ = true;
    c->OnEnable();
    QueueStart(c);  // a component that waited for being enabled starts now
}

// queuedStart_ keeps a component from standing in the queue twice, however often it is enabled
// before its start.
void Engine::QueueStart(Component* c) {
    if (c->started_ || c->queuedStart_ || c->destroyed_) return;
    c->queuedStart_ = true;
    if (!flushing_) {
        // Comparing with the last entry is enough to notice disorder: number 4 arriving behind 7
        // sets the flag, and the next flush sorts.
        if (!pendingStart_.empty() && pendingStart_.back()->awakeSeq_ > c->awakeSeq_)
            startsUnordered_ = true;
        pendingStart_.push_back(c);
        return;
    }
    // During a flush the queue is visited in awakening order: one that awoke before the
    // component being started now waits for the next flush, a later one takes its place ahead.
    if (c->awakeSeq_ < pendingStart_[flushIndex_]->awakeSeq_) {
        nextStart_.push_back(c);
        return;
    }
    // The search begins just past the running entry. With 3 being started and 5 and 9 waiting, a
    // new 7 goes between those two and still starts in this flush.
    const auto at = std::upper_bound(
        pendingStart_.begin() + static_cast<std::ptrdiff_t>(flushIndex_) + 1, pendingStart_.end(),
        c, [](const Component* a, const Component* b) { return a->awakeSeq_ < b->awakeSeq_; });
    pendingStart_.insert(at, c);
}

void Engine::NotifyDisable(Component* c) {
    SetLive(c, false);  // before the hook, which may enable it again
    if (!c->enabledNotified_) return;
    c->enabledNotified_ = false;
    c->OnDisable();
}

void Engine::OnActiveChanged(GameObject& object, bool nowActive) {
    if (object.slot_ == SceneSlot::Staging) return;  // nothing runs before activation
    // Index loop: a hook may add components to this object.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        if (c->destroyed_) continue;
        if (nowActive) {
            if (!c->awoken_) {
                // Still inside a build: the scope's end will wake it.
                if (buildDepth_ == 0) Awaken(c);
            } else if (c->enabled_) {
                NotifyEnable(c);
            }
        } else {
            // Done whether or not the component is enabled or awake, as an inactive object runs no
            // routines.
            routines_.StopAllOf(c);
            NotifyDisable(c);
        }
    }
}

void Engine::FlushStarts() {
    if (pendingStart_.empty()) return;
    if (startsUnordered_) {
        std::sort(  // awakening numbers are unique
            pendingStart_.begin(), pendingStart_.end(),
            [](const Component* a, const Component* b) { return a->awakeSeq_ < b->awakeSeq_; });
        startsUnordered_ = false;
    }
    // Index loop: Start may create components, which then start in this same flush. One not
    // active and enabled leaves the queue; enabling it queues it again (NotifyEnable).
    flushing_ = true;
    // The index is a member because QueueStart needs the running position, and the size is read
    // anew each round because Start can lengthen the queue.
    for (flushIndex_ = 0; flushIndex_ < pendingStart_.size(); ++flushIndex_) {
        Component* c = pendingStart_[flushIndex_];
        // Cleared before the checks, so a component skipped here for being disabled can be queued
        // again.
        c->queuedStart_ = false;
        if (c->destroyed_ || c->started_ || !c->isActiveAndEnabled()) continue;
        // Set before the hook: disabling and enabling itself inside Start must not queue it again.
        c->started_ = true;
        c->Start();
    }
    flushing_ = false;
    pendingStart_.clear();
    // Components put off during the flush form the next queue. They arrived in no particular
    // order, so a queue that is not empty is marked for sorting.
    pendingStart_.swap(nextStart_);
    startsUnordered_ = !pendingStart_.empty();
}

template <typename Fn>
void Engine::ForEachReady(const HookList& list, Fn&& fn) {
    // Over the components listed at entry (new ones wait for Start); only flagged ones are
    // looked at, and those are checked in full.
    list.ForEachLive([&fn](Component* c) {
        if (c->started_ && c->enabled_ && !c->destroyed_ && c->object_->activeInHierarchy_) fn(c);
    });
}

// ---- destruction ------------------------------------------------------------------------

void Engine::ProcessDestroyQueue() {
    if (!delayed_.empty()) {
        // Due entries become ordinary marks and are handled in this same call. An expired token
        // means the object is already gone, so its pointer is not touched.
        const double now = Time::timeAsDouble();
        delayedStill_.clear();
        for (auto& d : delayed_) {
            if (d.token.expired()) continue;
            if (now + Time::kDeadlineTolerance >= d.at)
                Destroy(d.object);
            else
                delayedStill_.push_back(d);
        }
        delayed_.swap(delayedStill_);
    }
    if (!destroyDirty_) return;

    // Scratch taken over for the call (a hook may switch scenes and come back in here).
    std::vector<GameObject*> batch = std::move(destroyBatch_);
    std::vector<GameObject*> touched = std::move(destroyTouched_);  // every object visited
    touched.clear();
    // Only the marked objects and the owners of marked components are visited, in creation
    // order. OnDisable/OnDestroy may mark more: repeat until nothing new is marked.
    while (destroyDirty_) {
        destroyDirty_ = false;
        batch.clear();
        // Taken by swap, so marks made by the hooks below collect in an empty list and form the
        // next round.
        batch.swap(markedObjects_);
        for (Component* c : markedComponents_)
            batch.push_back(c->object_);
        markedComponents_.clear();
        std::sort(batch.begin(), batch.end(),
                  [](const GameObject* a, const GameObject* b) { return a->id_ < b->id_; });
        // An object with two marked components, or marked along with one of its components,
        // appears more than once; sorting has put its entries side by side.
        batch.erase(std::unique(batch.begin(), batch.end()), batch.end());
        for (GameObject* o : batch) {
            touched.push_back(o);
            // The size is read each round, so a component that a hook adds to a dying object is
            // torn down too.
            for (size_t k = 0; k < o->components_.size(); ++k) {
                Component* c = o->components_[k].get();
                if (c->destroyed_ || !(o->destroyRequested_ || c->destroyRequested_)) continue;
                // Set before the hooks, which may come back into this function and must not tear
                // the component down twice.
                c->destroyed_ = true;
                routines_.StopAllOf(c);
                NotifyDisable(c);
                // A component that never awoke gets no OnDestroy, having had no Awake to undo.
                if (c->awoken_) c->OnDestroy();
                // Dropped after the hooks, so weak tokens still hold during OnDestroy and expire
                // right after it.
                c->alive_.reset();
            }
        }
    }

    // Unlink: components leave their surviving objects for the graveyard; whole objects stay
    // listed, flagged, until the lists are compacted.
    for (GameObject* o : touched) {
        if (!o->destroyRequested_) {
            auto& comps = o->components_;
            auto keep = comps.begin();
            for (auto it = comps.begin(); it != comps.end(); ++it) {
                if ((*it)->destroyed_) {
                    // The memory must outlast this call's unlinking: the hook lists and start
                    // queues may still point to the component until CompactLists clears them.
                    graveyard_.push_back(std::move(*it));
                    ++removedComponents_;
                } else {
                    *keep++ = std::move(*it);
                }
            }
            comps.erase(keep, comps.end());
            continue;
        }
        // An object marked as a whole in a later round than one of its components was visited in
        // both.
        if (o->alive_.use_count() == 0) continue;  // listed twice
        o->alive_.reset();
        ++removedObjects_;
        removedComponents_ += o->components_.size();
        // The tag index holds bare pointers, so the object leaves it well before its memory is
        // freed.
        UnindexTag(o);
        Transform& t = o->transform_;
        // Detach from a surviving parent; a surviving child (which SetParent prevents) would
        // otherwise keep a dangling parent, so it becomes a root.
        if (t.parent_ && !t.parent_->owner_->destroyRequested_) t.DetachFromParent();
        for (Transform* c : t.children_)
            if (!c->owner_->destroyRequested_) c->parent_ = nullptr;
    }
    destroyBatch_ = std::move(batch);
    destroyTouched_ = std::move(touched);

    // Compacting walks every list, so it waits until the removed entries outnumber a fixed minimum
    // plus a share of the list size. Larger worlds thus tolerate more leftovers between passes.
    const size_t hooked = updaters_.size() + fixedUpdaters_.size() + lateUpdaters_.size();
    if (removedObjects_ > kCompactMinimum + objects_.size() / kCompactDivisor ||
        removedComponents_ > kCompactMinimum + hooked / kCompactDivisor)
        CompactLists();
}

void Engine::CompactLists() {
    auto dead = [](Component* c) { return c->destroyed_; };
    for (auto* hooks : {&fixedUpdaters_, &updaters_, &lateUpdaters_})
        hooks->Compact();
    // The queues are cleaned before the graveyard and the objects are freed, because the test
    // reads destroyed_ from the component itself.
    for (auto* list : {&pendingStart_, &nextStart_, &pendingAwake_, &stagedAwake_})
        list->erase(std::remove_if(list->begin(), list->end(), dead), list->end());
    graveyard_.clear();
    removedComponents_ = 0;
    if (removedObjects_ == 0) return;
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [](const std::unique_ptr<GameObject>& o) {
                                      // An object that is marked but still holds its token has not
                                      // been through the destroy queue. Freeing it here would skip
                                      // its hooks and leave a dangling pointer among the marks.
                                      return o->destroyRequested_ && !o->alive_;
                                  }),
                   objects_.end());
    removedObjects_ = 0;
}

// With includePersistent every object goes, staged ones included; otherwise only those in the
// current slot.
void Engine::DestroyImmediateAll(bool includePersistent) {
    // A scene switch removes the current scene only; staged and kept objects stay.
    for (auto& o : objects_) {
        if ((includePersistent || o->slot_ == SceneSlot::Current) && !o->destroyRequested_) {
            o->destroyRequested_ = true;
            markedObjects_.push_back(o.get());
            destroyDirty_ = true;
        }
    }
    ProcessDestroyQueue();
    // Compacts at once, without waiting for the thresholds, so the removed objects' memory is
    // released before this returns.
    CompactLists();
}

// ---- the loop ---------------------------------------------------------------------------

void Engine::LayerChanged(GameObject& object) {
    for (EngineSystem* s : systems_)
        s->LayerChanged(object);
}

void Engine::AddSystem(EngineSystem* system) {
    // Adding a system twice has no effect; a second entry would run each of its phases twice a
    // frame.
    if (std::find(systems_.begin(), systems_.end(), system) != systems_.end()) return;
    systems_.push_back(system);
    // RemoveSystem subtracts the same answer, so DrawsScene must not change while the system is
    // listed, or the count drifts.
    sceneDrawers_ += system->DrawsScene();
}

void Engine::AddSystemBefore(EngineSystem* system, EngineSystem* next) {
    if (std::find(systems_.begin(), systems_.end(), system) != systems_.end()) return;
    // If `next` is not listed, the search yields the end and the system is appended.
    systems_.insert(std::find(systems_.begin(), systems_.end(), next), system);
    sceneDrawers_ += system->DrawsScene();
}

void Engine::RemoveSystem(EngineSystem* system) {
    const auto it = std::find(systems_.begin(), systems_.end(), system);
    if (it == systems_.end()) return;
    sceneDrawers_ -= system->DrawsScene();
    systems_.erase(it);
}

void Engine::Step(double frameSeconds) {
    assert(!inFrame_ && "Engine::Step called from inside a frame");
    // The cap bounds how many fixed steps one slow frame can cause; time beyond it is dropped, not
    // caught up later. Negative times count as zero.
    const double dt = std::clamp(frameSeconds, 0.0, kMaxFrameSeconds);
    inFrame_ = true;
    Time::BeginFrame(dt);
    FlushStarts();  // components created between frames start inside this one

    for (EngineSystem* s : systems_)
        s->PollInput();

    // Fixed steps. The small tolerance keeps 0.1 s = 5 steps despite binary fractions.
    accumulator_ += dt;
    stepsLastFrame_ = 0;
    constexpr double kStep = Time::kFixedDeltaTime;
    // With 0.05 s gathered, two steps of 0.02 s run and 0.01 s stays; another 0.05 s then makes
    // 0.06 s and three steps. A short frame may run none.
    while (accumulator_ + 1e-9 >= kStep) {
        accumulator_ -= kStep;
        fixedTime_ += kStep;
        ++stepsLastFrame_;
        Time::BeginFixedStep(fixedTime_);
        ForEachReady(fixedUpdaters_, [](Component* c) { c->FixedUpdate(); });
        for (EngineSystem* s : systems_)
            s->PhysicsStep(static_cast<float>(kStep));
        Time::EndFixedStep();
    }
    // The tolerance can let a step run a hair early and leave a tiny negative rest, which is
    // cleared here.
    if (accumulator_ < 0) accumulator_ = 0;

    ForEachReady(updaters_, [](Component* c) { c->Update(); });
    routines_.ResumeReady();
    for (EngineSystem* s : systems_)
        s->NavigationUpdate(static_cast<float>(dt));
    for (EngineSystem* s : systems_)
        s->AnimationUpdate(static_cast<float>(dt));
    ForEachReady(lateUpdaters_, [](Component* c) { c->LateUpdate(); });

    // Objects destroyed during this frame are gone before a scene switch and before drawing.
    ProcessDestroyQueue();
    if (!pendingScene_.empty()) {
        // The request is cleared before it is carried out, so a scene asked for during the switch
        // is kept for the next frame. A name that is not registered is dropped.
        const std::string name = std::exchange(pendingScene_, {});
        if (const auto* b = scenes_.Find(name)) SwitchTo(name, *b, false);
    }
    AdvanceLoads();
    // A second flush, so that whatever this frame or a new scene created has had its Start before
    // it is drawn.
    FlushStarts();

    for (EngineSystem* s : systems_)
        s->Draw();
    inFrame_ = false;
}

void Engine::RunFrames(int frames, double frameSeconds) {
    for (int i = 0; i < frames && !quitRequested_; ++i)
        Step(frameSeconds);
}

void Engine::RunFor(double seconds, double frameSeconds, const std::function<bool()>& stop) {
    // The small margin absorbs rounding in the summed frame times: 0.1 s in frames of 0.02 s gives
    // five frames, not a sixth.
    const double end = Time::timeAsDouble() + seconds - 1e-9;
    while (Time::timeAsDouble() < end && !quitRequested_) {
        Step(frameSeconds);
        // Asked only after a step, so a condition that already holds still costs one frame.
        if (stop && stop()) break;
    }
}

}  // namespace ab
