#pragma once

#include "engine/core/Behaviour.h"
#include "engine/draw/DrawList.h"

#include <random>
#include <string>
#include <vector>

namespace engine {

// A simple emitter: particles start in a shape around the object, move with a start speed and
// gravity, and fade from the start to the end colour over their lifetime.  Deterministic for a
// given seed at fixed steps.
class ParticleSystem : public Behaviour {
public:
    enum class Shape { Sphere, Cone, Box };

    bool playOnAwake = true;
    bool looping = true;
    float duration = 5; // seconds of emission per cycle
    float rateOverTime = 10;
    int burst = 0; // particles emitted at once when playing starts
    int maxParticles = 500;
    Vec2 startLifetime{2, 3};
    Vec2 startSpeed{0.5f, 1};
    Vec2 startSize{0.05f, 0.1f};
    Vec4 startColor{1, 1, 1, 1};
    Vec4 endColor{1, 1, 1, 0};
    Vec3 gravity{0, 0, 0};
    Shape shape = Shape::Sphere;
    float radius = 0.5f;
    float angle = 25; // cone half-angle, degrees, about the object's up axis
    Vec3 boxSize{1, 1, 1};
    bool worldSpace = true;
    std::string texture;
    bool additive = true;
    int seed = 1;

    void Play();
    void Stop(); // stops emitting; living particles play out
    void Clear();
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    bool ToDrawItem(draw::ParticleItem& item) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Reflect(FieldVisitor& v) override;
    const char* typeName() const override { return "ParticleSystem"; }

    // Advances the simulation by dt (Update calls it with the frame time).
    void Simulate(float dt);

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;
        float lifetime;
        float size;
    };
    void Emit(int count);
    float Range(const Vec2& r);

    std::vector<Particle> particles_;
    std::mt19937 random_;
    bool playing_ = false;
    float time_ = 0;
    float emitDebt_ = 0;
};

} // namespace engine
