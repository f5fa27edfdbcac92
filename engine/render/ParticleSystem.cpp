/*
 * Emits, moves and ages particles on the CPU and turns the living ones into a draw item. Play
 * starts a cycle with a burst, and Update feeds the frame time to Simulate, which moves and
 * removes particles before emitting new ones. All chance comes from one generator seeded in Awake,
 * so the same seed and the same sequence of steps repeat the same effect. Positions are stored in
 * world or object space depending on worldSpace, and ToDrawItem must agree with Emit about which.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RendererRegistry.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ParticleSystem::Awake() {
    // Must come before Play, whose burst already draws random numbers.
    random_.seed(static_cast<unsigned>(seed));
    if (playOnAwake)
        Play();
}

void ParticleSystem::OnEnable() {
    Engine::current().Service<RendererRegistry>().particles.Add(this);
}
void ParticleSystem::OnDisable() {
    Engine::current().Service<RendererRegistry>().particles.Remove(this);
}

void ParticleSystem::Play() {
    // Calling Play while playing changes nothing. After Stop it restarts the cycle and fires the
    // burst again, and particles still alive are kept.
    if (playing_)
        return;
    playing_ = true;
    time_ = 0;
    emitDebt_ = 0;
    Emit(burst);
}

void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

float ParticleSystem::Range(const Vec2& r) {
    // The distribution requires its lower bound first, so the pair is ordered here and may be
    // written either way round.
    std::uniform_real_distribution<float> d(std::min(r.x, r.y), std::max(r.x, r.y));
    return d(random_);
}

void ParticleSystem::Emit(int count) {
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    const Mat4& m = transform()->localToWorldMatrix();
    // Particles beyond maxParticles are dropped, not saved for a later step.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Vec3 local, direction;
        switch (shape) {
        case Shape::Sphere: {
            Vec3 d(unit(random_), unit(random_), unit(random_));
            // A vector this short has no usable direction, and normalising zero would give NaN.
            if (glm::length(d) < 1e-4f)
                d = kUp;
            direction = glm::normalize(d);
            // The distance is uniform along the radius, so particles gather towards the centre
            // instead of filling the sphere evenly.
            local = direction * radius * std::abs(unit(random_));
            break;
        }
        case Shape::Cone: {
            // The spread runs from 0 to angle away from the up axis, and around covers the full
            // circle from -pi to pi. A spread of 0 gives (0, 1, 0), straight up.
            const float spread = glm::radians(angle) * std::abs(unit(random_));
            const float around = glm::pi<float>() * unit(random_);
            direction = Vec3(std::sin(spread) * std::cos(around), std::cos(spread),
                             std::sin(spread) * std::sin(around));
            local = Vec3(unit(random_), 0, unit(random_)) * radius;
            break;
        }
        case Shape::Box:
            // unit gives -1 to 1, so half the box size makes a side of 2 reach from -1 to 1.
            local = Vec3(unit(random_), unit(random_), unit(random_)) * boxSize * 0.5f;
            direction = kUp;
            break;
        }
        Particle p;
        p.position = worldSpace ? Vec3(m * Vec4(local, 1)) : local;
        // The zero as fourth component leaves out the object's translation, but its rotation and
        // scale still act on the velocity.
        p.velocity = (worldSpace ? Vec3(m * Vec4(direction, 0)) : direction) * Range(startSpeed);
        p.age = 0;
        // The minimum keeps ToDrawItem from dividing by a zero lifetime.
        p.lifetime = std::max(0.01f, Range(startLifetime));
        p.size = Range(startSize);
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Removing the dead first frees their places under maxParticles for the emission below. New
    // particles are not moved or aged until the next step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_)
        return;
    time_ += dt;
    if (time_ > duration) {
        // A one-shot system ends here without emitting for this step; its living particles go on
        // being simulated.
        if (!looping) {
            playing_ = false;
            return;
        }
        // Keeps the overshoot, so 5.02 with a duration of 5 continues at 0.02. The burst belongs
        // to Play and is not repeated each cycle.
        time_ -= duration;
    }
    // Carries the fraction over, so that low rates still emit: at 10 per second and steps of 0.25
    // s, 2.5 emits 2 and keeps 0.5, then the next step reaches 3 and emits 3.
    emitDebt_ += rateOverTime * dt;
    const int whole = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(whole);
    Emit(whole);
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

bool ParticleSystem::ToDrawItem(draw::ParticleItem& item) const {
    if (particles_.empty())
        return false;
    item.particles.clear();
    const Mat4& m = transform()->localToWorldMatrix();
    for (const Particle& p : particles_) {
        // The fraction of life used up: age 0.5 of 2 gives 0.25, which with the default colours
        // means an alpha of 0.75.
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        // Object-space particles are transformed at draw time, so they follow the object;
        // world-space ones stay where they were emitted.
        item.particles.push_back({worldSpace ? p.position : Vec3(m * Vec4(p.position, 1)), p.size,
                                  glm::mix(startColor, endColor, t)});
    }
    item.texture = texture;
    item.blend = additive ? draw::Blend::Additive : draw::Blend::Alpha;
    return true;
}

void ParticleSystem::Reflect(FieldVisitor& v) {
    v.Field("playOnAwake", playOnAwake);
    v.Field("looping", looping);
    v.Field("duration", duration);
    v.Field("rateOverTime", rateOverTime);
    v.Field("burst", burst);
    v.Field("maxParticles", maxParticles);
    v.Field("startLifetime", startLifetime);
    v.Field("startSpeed", startSpeed);
    v.Field("startSize", startSize);
    v.Field("startColor", startColor);
    v.Field("endColor", endColor);
    v.Field("gravity", gravity);
    v.Field("shape", shape, {"Sphere", "Cone", "Box"});
    v.Field("radius", radius);
    v.Field("angle", angle);
    v.Field("boxSize", boxSize);
    v.Field("worldSpace", worldSpace);
    v.Field("texture", texture);
    v.Field("additive", additive);
    v.Field("seed", seed);
}

} // namespace engine
