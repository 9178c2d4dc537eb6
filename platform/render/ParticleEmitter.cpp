/*
 * Simulates an emitter's particles on the CPU and hands out their current size and colour.
 * OnEnable starts from an empty vector with a burst; each Update then moves and ages what is
 * there, drops the expired, and passes the whole particles now due to Emit. Emit draws speed,
 * lifetime and direction from the emitter's own random state. SizeOf and ColorOf work from age
 * over lifetime, so Emit's lower limit on lifetime also protects their division.
 */
#include "platform/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace ab {

// Zero marks an unseeded state, and xorshift would stay at zero for good, so the seed is mixed in
// on first use. The top 24 bits fit a float exactly, giving 0 up to but not including 1.
float ParticleEmitter::Random01() {
    if (rngState_ == 0) rngState_ = 0x9E3779B9u ^ static_cast<std::uint32_t>(gameObject().id());
    // xorshift32: cheap, private, and good enough for sparks.
    rngState_ ^= rngState_ << 13;
    rngState_ ^= rngState_ >> 17;
    rngState_ ^= rngState_ << 5;
    return static_cast<float>(rngState_ >> 8) / static_cast<float>(1u << 24);
}

Vec3 ParticleEmitter::RandomDirection() {
    const Vec3 axis = Mathf::Normalize(settings.direction);
    const float cosMax = Mathf::Cos(glm::radians(std::clamp(settings.spreadDegrees, 0.f, 180.f)));
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone's cap. At
    // 40 degrees cosMax is about 0.766, so a draw of 0.5 gives 0.883, about 28 degrees off the
    // axis.
    const float cosT = 1.f - Random01() * (1.f - cosMax);
    const float sinT = std::sqrt(std::max(0.f, 1.f - cosT * cosT));
    const float phi = 2.f * std::numbers::pi_v<float> * Random01();
    // Any basis around the axis will do.
    const Vec3 helper = std::fabs(axis.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
    const Vec3 u = glm::normalize(glm::cross(helper, axis));
    const Vec3 v = glm::cross(axis, u);
    return axis * cosT + (u * Mathf::Cos(phi) + v * Mathf::Sin(phi)) * sinT;
}

void ParticleEmitter::Emit(int count) {
    const Settings& s = settings;
    const Quat rot = s.localSpace ? Quat{1, 0, 0, 0} : transform().rotation();
    const Vec3 origin = s.localSpace ? Vec3{0} : transform().position();
    // Room for the most this emitter ever holds, once.
    if (s.maxParticles > 0) particles_.reserve(static_cast<size_t>(s.maxParticles));
    // Particles over the limit are dropped, not queued.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < s.maxParticles; ++i) {
        Particle p;
        const Vec3 dir = rot * RandomDirection();
        p.position =
            origin +
            (s.emitRadius > 0 ? rot * RandomDirection() * s.emitRadius * Random01() : Vec3{0});
        const float speed = s.speed * (1.f + s.speedJitter * (Random01() * 2.f - 1.f));
        p.velocity = dir * speed;
        p.lifetime = std::max(
            0.05f, s.lifetimeSeconds * (1.f + s.lifetimeJitter * (Random01() * 2.f - 1.f)));
        particles_.push_back(p);
    }
}

void ParticleEmitter::OnEnable() {
    Clear();
    emitDebt_ = 0;
    if (engine().sceneDrawn()) Emit(settings.burstCount);
}

void ParticleEmitter::Update() {
    if (!engine().sceneDrawn()) {
        Clear();  // none shown, none kept: drawing again starts from the continuous rate
        return;
    }
    const float dt = Time::deltaTime();
    const Settings& s = settings;
    // Held at zero so that a long frame stops a particle instead of reversing it: drag 5 over 0.25
    // s would give -0.25.
    const float dragFactor = std::max(0.f, 1.f - s.drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y += s.gravity * dt;
        p.velocity *= dragFactor;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (s.ratePerSecond > 0) {
        // The fraction carries over: 30 a second at 0.05 s owes 1.5, emits 1 and keeps 0.5, so the
        // next frame emits 2.
        emitDebt_ += s.ratePerSecond * dt;
        const int n = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(n);
        Emit(n);
    }
}

float ParticleEmitter::SizeOf(const Particle& p) const {
    const float t = Mathf::Clamp01(p.age / p.lifetime);
    return Mathf::Lerp(settings.startSize, settings.endSize, t);
}

Color ParticleEmitter::ColorOf(const Particle& p) const {
    const float t = Mathf::Clamp01(p.age / p.lifetime);
    const Color &a = settings.startColor, &b = settings.endColor;
    return Color{Mathf::Lerp(a.r, b.r, t), Mathf::Lerp(a.g, b.g, t), Mathf::Lerp(a.b, b.b, t),
                 Mathf::Lerp(a.a, b.a, t)};
}

}  // namespace ab
