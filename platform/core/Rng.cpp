/*
 * Produces random numbers from four 64-bit words of state, which Seed fills through SplitMix and
 * NextU64 advances. The ranges and points all draw from NextU64, so an added or dropped draw
 * shifts the numbers that follow it.
 */
#include "platform/core/Rng.h"

#include <random>

#include <glm/vec2.hpp>

namespace ab {
namespace {

// Advances x in place, so successive calls give different words. The mixing is one-to-one, so at
// most one of the four words in Seed can be zero; an all-zero state would make NextU64 return zero
// forever.
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must be 1 to 63, as a shift by 64 is undefined.
std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

std::uint64_t OsSeed() {
    std::random_device rd;
    return (std::uint64_t{rd()} << 32) ^ rd();
}

}  // namespace

Rng::Rng() {
    Seed(OsSeed());
}
Rng::Rng(std::uint64_t seed) {
    Seed(seed);
}

Rng& Rng::Shared() {
    static Rng shared;
    return shared;
}

void Rng::SeedShared(std::optional<std::uint64_t> seed) {
    Shared().Seed(seed ? *seed : OsSeed());
}

void Rng::Seed(std::uint64_t seed) {
    for (auto& word : s_)
        word = SplitMix(seed);
}

std::uint64_t Rng::NextU64() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int Rng::Range(int low, int high) {
    // An empty range draws nothing, leaving the state untouched.
    if (high <= low) return low;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
    // Lemire's multiply-and-reject: unbiased for every span.
    std::uint64_t x = NextU64() >> 32;
    std::uint64_t m = x * span;
    std::uint64_t l = m & 0xFFFFFFFFull;
    if (l < span) {
        // For span 6 the threshold is 2^32 mod 6 = 4; redrawing when the low half is below 4
        // leaves each result equally likely. It is below span, so the division is skipped for
        // larger low halves.
        const std::uint64_t threshold = (0x100000000ull - span) % span;
        while (l < threshold) {
            x = NextU64() >> 32;
            m = x * span;
            l = m & 0xFFFFFFFFull;
        }
    }
    return static_cast<int>(low + static_cast<std::int64_t>(m >> 32));
}

float Rng::Range(float low, float high) {
    // 24 random bits over 2^24 - 1 steps reach both ends exactly.
    const float u = static_cast<float>(NextU64() >> 40) / 16777215.0f;
    return low + (high - low) * u;
}

float Rng::Value() {
    return static_cast<float>(NextU64() >> 40) * (1.0f / 16777216.0f);
}

glm::vec3 Rng::InsideUnitSphere() {
    for (;;) {
        // Points outside the ball are redrawn, so the number of draws varies.
        const glm::vec3 p{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.f) return p;
    }
}

glm::vec2 Rng::InsideUnitCircle() {
    for (;;) {
        const glm::vec2 p{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (p.x * p.x + p.y * p.y <= 1.f) return p;
    }
}

Rng::State Rng::state() const {
    return {s_[0], s_[1], s_[2], s_[3]};
}

void Rng::SetState(const State& state) {
    for (size_t i = 0; i < state.size(); ++i)
        s_[i] = state[i];
}

}  // namespace ab
