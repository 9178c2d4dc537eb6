/*
 * Builds a whole arena, runs it for one simulated second and prints the object count, the player
 * count and the real time each step took, with no expectations of its own.
 */
#include <chrono>

#include "CombatFixture.h"

namespace ab::test {

TEST_F(CombatTest, Smoke) {
    auto t0 = std::chrono::steady_clock::now();
    ArenaController* arena = BuildArena({});
    auto t1 = std::chrono::steady_clock::now();
    printf("objects %zu build %.1f ms\n", engine.objectCount(),
           std::chrono::duration<double, std::milli>(t1 - t0).count());
    Run(1.0);
    auto t2 = std::chrono::steady_clock::now();
    printf("1 s run %.1f ms players %zu\n", std::chrono::duration<double, std::milli>(t2 - t1).count(), arena->Players().size());
}

}  // namespace ab::test
