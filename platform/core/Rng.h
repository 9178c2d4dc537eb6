#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace ab {

// The one shared random generator of the game (xoshiro256**). Unseeded (from the OS) by default;
// `--seed N` seeds it so a run repeats exactly. The mapping from bits to numbers is our own, so a
// seed gives the same numbers with every compiler and standard library.
class Rng {
public:
    Rng();                             // seeded from std::random_device
    explicit Rng(std::uint64_t seed);  // deterministic

    static Rng& Shared();
    // Reseeds the shared generator; without a seed it is reseeded from the OS.
    static void SeedShared(std::optional<std::uint64_t> seed);

    void Seed(std::uint64_t seed);
    std::uint64_t NextU64();

    // The generator's whole state, and putting one back: the numbers after SetState(State())
    // are the numbers that would have come (a replay starts a battle from the state it had).
    using State = std::array<std::uint64_t, 4>;
    State state() const;
    void SetState(const State& state);

    // Uniform integer over [low, high); returns low when high <= low.
    int Range(int low, int high);
    // Uniform float over [low, high] (both ends reachable).
    float Range(float low, float high);
    // Uniform float over [0, 1) — the roll for "a random number below a chance".
    float Value();
    // A uniformly random point inside the unit ball.
    glm::vec3 InsideUnitSphere();
    // A uniformly random point inside the unit disc, as (x, y).
    glm::vec2 InsideUnitCircle();

private:
    std::uint64_t s_[4];
};

}  // namespace ab
