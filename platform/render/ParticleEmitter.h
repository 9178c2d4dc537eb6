#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Mathf.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace ab {

// A small CPU particle system for effects (blood drops, sparks, level-up stars). Particles are
// plain data in one vector, simulated every frame from Time::deltaTime() and drawn as instances
// of one mesh. Emission happens in a burst when the object becomes active and continuously at
// `ratePerSecond` while it stays active; disabling clears them.
//
// Particles only show, so they live only while the engine has a system drawing the scene
// (Engine::sceneDrawn): a headless run neither emits nor steps them. Explicit Emit calls still
// emit (tools and tests).
//
// Visual randomness comes from the emitter's own generator, seeded from its object's creation
// number: effects never draw from the game's shared generator, so a seeded run plays the same
// with or without them.
class ParticleEmitter : public Component {
public:
    struct Settings {
        int burstCount = 12;           // emitted on enable
        float ratePerSecond = 0;       // continuous emission while active
        int maxParticles = 64;         // alive at once; further emission is dropped
        float lifetimeSeconds = 0.6f;  // per particle, ± lifetimeJitter fraction
        float lifetimeJitter = 0.3f;
        float speed = 2.f;           // initial speed, world units per second
        float speedJitter = 0.5f;    // fraction of speed
        Vec3 direction{0, 1, 0};     // main direction in the object's local space
        float spreadDegrees = 40.f;  // half-angle of the emission cone (180 = all around)
        float emitRadius = 0.f;      // spawn points within this distance of the object
        float gravity = -6.f;        // world units per second², along world Y
        float drag = 0.f;            // fraction of velocity lost per second
        float startSize = 0.12f;     // world units
        float endSize = 0.f;
        Color startColor{1, 1, 1, 1};
        Color endColor{1, 1, 1, 0};
        bool glow = true;          // colour also emitted (not darkened by shade)
        bool transparent = false;  // alpha follows the colour; else opaque, shrinking
        bool localSpace = false;   // particles move with the object (auras)
    };

    struct Particle {
        Vec3 position{0};  // world space, or the object's local space when localSpace
        Vec3 velocity{0};
        float age = 0;
        float lifetime = 1;
    };

    ParticleEmitter() = default;
    // The particle buffer gets its room when the emitter is built, not in a fight.
    explicit ParticleEmitter(const Settings& s) : settings(s) {
        if (s.maxParticles > 0) particles_.reserve(static_cast<size_t>(s.maxParticles));
    }

    Settings settings;
    std::shared_ptr<const Mesh> mesh;  // nullptr = the shared crystal primitive

    void Emit(int count);
    void Clear() { particles_.clear(); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Size and colour of a particle at its current age.
    float SizeOf(const Particle& p) const;
    Color ColorOf(const Particle& p) const;

    void OnEnable() override;
    void OnDisable() override { Clear(); }
    void Update() override;

private:
    float Random01();
    Vec3 RandomDirection();

    std::vector<Particle> particles_;
    float emitDebt_ = 0;  // fractional particles owed by the continuous rate
    std::uint32_t rngState_ = 0;
};

}  // namespace ab
