// Arena loading: a layout file with its navigation mesh, and a whole arena scene (layout
// already loaded, navigation mesh built at load, 16 combatants placed by the match controller).
// Target: an arena scene loads in at most 100 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "arena/ArenaContent.h"
#include "arena/ArenaLayout.h"
#include "arena/ArenaNavMesh.h"
#include "arena/ArenaSceneBuilder.h"
#include "combat/ArenaController.h"
#include "league/LeagueManager.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Rng.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"
#include "platform/storage/MemoryStore.h"
#include "profile/Preferences.h"

namespace ab {
namespace {

std::string SceneName(int index) {
    return std::string(
        LeagueManager::Arenas[static_cast<size_t>(index / 3)][static_cast<size_t>(index % 3)]);
}

void BM_LayoutFileWithNavMesh(benchmark::State& state) {
    const auto file = std::filesystem::path(AB_DATA_DIR) / "arenas" /
                      (SceneName(static_cast<int>(state.range(0))) + ".json");
    for (auto _ : state) {
        const ArenaLayout layout = ArenaLayout::Load(file);
        benchmark::DoNotOptimize(ArenaNavMesh::Build(layout));
    }
    state.SetLabel(SceneName(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_LayoutFileWithNavMesh)->DenseRange(0, 14)->Unit(benchmark::kMillisecond);

void BM_ArenaSceneLoad(benchmark::State& state) {
    Log::SetLevel(LogLevel::Warning);
    Preferences::Bind(std::make_shared<MemoryStore>());
    Rng::SeedShared(1);
    static const auto content = ArenaContent::Load(AB_DATA_DIR);
    Engine engine;
    PhysicsWorld physics{engine};
    NavigationWorld navigation{engine};
    AnimationSystem animation{engine};
    ArenaSceneBuilder::RegisterAll(engine.scenes(), content);
    ArenaController::mode = Mode::DeathMatch;
    const std::string scene = SceneName(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine.LoadScene(scene);  // replaces the previous copy, as a scene change does
        engine.Step(1.0 / 60.0);  // the first frame: starts, first physics step, agents placed
    }
    state.SetLabel(scene + ", " + std::to_string(engine.objectCount()) + " objects");
    Preferences::Reset();
}
BENCHMARK(BM_ArenaSceneLoad)->DenseRange(0, 14)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ab

BENCHMARK_MAIN();
