// The scene half of Engine: immediate and background scene switches.
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EngineSystem.h"

namespace ab {

// ---- scenes -----------------------------------------------------------------------------

bool Engine::LoadScene(const std::string& name) {
    const auto* builder = scenes_.Find(name);
    if (!builder) {
        Log::Error("unknown scene '{}'", name);
        return false;
    }
    // Inside a frame only the name is kept, so the last of several calls wins and running hooks
    // keep their objects.
    if (inFrame_)
        pendingScene_ = name;
    else
        SwitchTo(name, *builder, false);
    return true;
}

std::shared_ptr<SceneLoad> Engine::LoadSceneAsync(const std::string& name) {
    if (!scenes_.Find(name)) {
        Log::Error("unknown scene '{}'", name);
        return nullptr;
    }
    asyncLoad_ = std::make_shared<SceneLoad>(name);
    return asyncLoad_;
}

void Engine::SwitchTo(const std::string& name, const SceneRegistry::Builder& builder, bool staged) {
    DestroyImmediateAll(false);
    activeScene_ = name;
    if (!staged) {
        BuildScope scope(*this);
        builder(*this);
    }
    for (EngineSystem* s : systems_)
        s->SceneActivated();
}

void Engine::AdvanceLoads() {
    if (!asyncLoad_) return;
    SceneLoad& load = *asyncLoad_;
    // Building and activation take separate calls: a scene built in frame 10 reports progress 0.9
    // and can switch in from frame 11, once allowSceneActivation is set.
    if (!load.built_) {
        const auto* builder = scenes_.Find(load.name_);
        // The flag must outlast the inner scope, whose destructor calls EndBuild while the build
        // still counts as staged.
        buildingStaged_ = true;
        {
            BuildScope scope(*this);
            (*builder)(*this);
        }
        buildingStaged_ = false;
        load.built_ = true;
        load.progress_ = 0.9f;
        load.builtFrame_ = Time::frameCount();
        return;
    }
    if (load.allowSceneActivation && Time::frameCount() > load.builtFrame_) ActivateStaged();
}

bool Engine::BuildStagedNow(const std::string& name) {
    if (!scenes_.Find(name)) return false;
    asyncLoad_ = std::make_shared<SceneLoad>(name);
    AdvanceLoads();  // not built yet: this builds it, staged
    return true;
}

void Engine::ActivateStagedNow() {
    // Skips the allowSceneActivation check and the one-frame wait of AdvanceLoads; without a built
    // load this does nothing.
    if (asyncLoad_ && asyncLoad_->built_) ActivateStaged();
}

void Engine::ActivateStaged() {
    // Moving the load out first leaves asyncLoad_ null, so a load requested by a hook during the
    // switch is not lost.
    std::shared_ptr<SceneLoad> load = std::move(asyncLoad_);
    // Must come before the slots change: afterwards the staged objects are Current, just like
    // those of the old scene.
    DestroyImmediateAll(false);
    for (auto& o : objects_)
        if (o->slot_ == SceneSlot::Staging && !o->destroyRequested_) o->slot_ = SceneSlot::Current;
    // Roots the staged scene marked to keep become persistent now.
    for (auto& o : objects_)
        if (o->keepOnLoad_ && o->slot_ == SceneSlot::Current && !o->destroyRequested_)
            DontDestroyOnLoad(o.get());
    for (EngineSystem* s : systems_)
        s->SceneActivating(load->name_);
    activeScene_ = load->name_;
    std::vector<Component*> staged;
    staged.swap(stagedAwake_);
    {
        // The scope exists for its destructor: EndBuild runs after the insert and wakes the queued
        // components, before done_ is set and the systems get SceneActivated.
        BuildScope scope(*this);
        pendingAwake_.insert(pendingAwake_.end(), staged.begin(), staged.end());
    }
    load->progress_ = 1.f;
    load->done_ = true;
    for (EngineSystem* s : systems_)
        s->SceneActivated();
}

}  // namespace ab
