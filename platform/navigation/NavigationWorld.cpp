/*
 * Keeps one crowd member per enabled agent in a slot list and steps them all together over the
 * current mesh. Between calls the crowd and the mesh are either both present or both absent, so
 * testing crowd_ is enough before Context dereferences them. Replacing the mesh discards the crowd
 * and places every member again in the new one.
 */
#include "platform/navigation/NavigationWorld.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/WorkerPool.h"
#include "platform/navigation/Crowd.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/Engine.h"

namespace ab {

namespace {

constexpr float kMinMaxAgentRadius = 0.05f;

}  // namespace

NavigationWorld::NavigationWorld(Engine& engine, Settings settings)
    : engine_(engine), settings_(settings) {
    settings_.maxAgents = std::max(settings_.maxAgents, 1);
    // Written as a negated comparison so that NaN is also replaced by the minimum.
    if (!(settings_.maxAgentRadius >= kMinMaxAgentRadius))
        settings_.maxAgentRadius = kMinMaxAgentRadius;
    engine_.AddSystem(this);
    engine_.SetService<NavigationWorld>(this);
    (void)WorkerPool::Shared();  // its threads start now, not inside a frame
}

// Agents may outlive this object, so their back pointers are cleared first.
NavigationWorld::~NavigationWorld() {
    for (auto& m : slots_)
        if (m) {
            m->owner()->world_ = nullptr;
            m->owner()->slot_ = -1;
        }
    FreeCrowd();
    engine_.RemoveSystem(this);
    if (engine_.Service<NavigationWorld>() == this) engine_.SetService<NavigationWorld>(nullptr);
}

CrowdContext NavigationWorld::Context() {
    return CrowdContext{*crowd_, *mesh_, settings_};
}

void NavigationWorld::FreeCrowd() {
    crowd_.reset();
}

WorkerPool& NavigationWorld::workers() const {
    return workers_ ? *workers_ : WorkerPool::Shared();
}

bool NavigationWorld::SetNavMesh(std::shared_ptr<const NavMesh> mesh) {
    if (mesh == mesh_) return true;
    // The crowd works on the old Detour mesh, so it goes before mesh_ releases what may be the
    // last reference.
    FreeCrowd();
    for (auto& m : slots_)
        if (m) m->Drop(mesh.get());
    mesh_ = std::move(mesh);
    if (!mesh_) return true;

    crowd_ = std::make_unique<Crowd>();
    if (!crowd_->Init(*mesh_->detourMesh(), settings_.maxAgents, settings_.maxAgentRadius)) {
        Log::Error("navigation: no crowd of {} agents could be created", settings_.maxAgents);
        FreeCrowd();
        mesh_.reset();
        return false;
    }
    // Near the player: a good look at the neighbourhood at a modest price. Far away: about a
    // quarter of the samples (fewer directions, one ring, one refinement less).
    dtObstacleAvoidanceParams avoidance = crowd_->avoidance(0);
    avoidance.adaptiveDivs = 7;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 3;
    crowd_->SetAvoidance(CrowdMember::kFullAvoidance, avoidance);
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 1;
    avoidance.adaptiveDepth = 2;
    crowd_->SetAvoidance(CrowdMember::kCoarseAvoidance, avoidance);
    crowd_->Prepare(workers().threads());  // the workers' queries too, before any frame

    CrowdContext c = Context();
    for (auto& m : slots_)
        if (m) m->Place(c);
    return true;
}

int NavigationWorld::agentCount() const {
    return static_cast<int>(
        std::count_if(slots_.begin(), slots_.end(), [](const auto& m) { return m.has_value(); }));
}

int NavigationWorld::agentsOnMesh() const {
    return static_cast<int>(std::count_if(slots_.begin(), slots_.end(),
                                          [](const auto& m) { return m && m->placed(); }));
}

// With zero seconds, members are still placed and run their before and after steps, but the crowd
// does not move.
void NavigationWorld::NavigationUpdate(float frameSeconds) {
    if (!crowd_) return;
    CrowdContext c = Context();
    c.stepping = frameSeconds > 0.f;
    c.update = updates_++;
    for (auto& m : slots_)
        if (m && m->placed() && m->owner()->detailFocus) {
            c.hasFocus = true;
            c.focus = m->owner()->transform().position();
            break;
        }
    coarseAgents_ = 0;
    samplingAgents_ = 0;
    shortcuttingAgents_ = 0;
    for (auto& m : slots_) {
        // Place is called only for members not yet placed, and is tried again each update until it
        // succeeds.
        if (!m || (!m->placed() && !m->Place(c))) continue;
        m->BeforeStep(c);
        coarseAgents_ += m->coarseAvoidance();
        samplingAgents_ += m->samplesAvoidance();
        shortcuttingAgents_ += m->looksForShortcut();
    }
    if (frameSeconds > 0.f) crowd_->Update(frameSeconds, workers());
    // A separate pass, since results exist only after the whole crowd has moved.
    for (auto& m : slots_)
        if (m && m->placed()) m->AfterStep(c, frameSeconds);
}

int NavigationWorld::Register(NavMeshAgent& agent) {
    // The lowest free slot: the update order stays the order agents were enabled in.
    auto free = std::find_if(slots_.begin(), slots_.end(), [](const auto& m) { return !m; });
    // Slots are emptied but never erased, so indices held by other agents stay valid. If slot 1 of
    // three is free, the next agent gets 1.
    if (free == slots_.end()) free = slots_.insert(slots_.end(), std::nullopt);
    free->emplace(&agent);
    if (crowd_) {
        CrowdContext c = Context();
        (*free)->Place(c);
    }
    return static_cast<int>(free - slots_.begin());
}

void NavigationWorld::Unregister(int slot) {
    auto& m = slots_.at(static_cast<size_t>(slot));
    if (m && crowd_) {
        CrowdContext c = Context();
        m->Leave(c);
    }
    m.reset();
}

// The member pointer points into slots_, so it must not be kept: a later Register may reallocate
// the vector.
NavigationWorld::Access NavigationWorld::At(int slot) {
    auto& m = slots_.at(static_cast<size_t>(slot));
    Access a{m ? &*m : nullptr, std::nullopt};
    if (crowd_) a.context.emplace(Context());
    return a;
}

}  // namespace ab
