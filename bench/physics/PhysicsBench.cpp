// One frame of a busy level: 200 colliders move, then 10 rays are cast into the scene.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

constexpr int kMovingColliders = 200;
constexpr int kRaysPerFrame = 10;

glm::vec3 Place(int i, float time) {
    // Spread over a 20 m square, each circling its own spot.
    const float x = static_cast<float>(i % 15) * 1.4f - 10.0f;
    const float z = static_cast<float>(i / 15) * 1.4f - 2.0f;
    const float phase = time + static_cast<float>(i);
    return {x + 0.3f * std::cos(phase), 0.5f + 0.2f * std::sin(phase * 2.0f), z + 0.3f * std::sin(phase)};
}

// t runs from 0 to 1, so the sideways slope goes from -0.6 for ray 0 to 0.6 for ray 9; the
// division needs at least two rays per frame. The middle of the fan comes down to y = 0.5 at z =
// 3, well inside the field of colliders.
engine::Ray FrameRay(int i) {
    // From a camera above and behind, fanned across the play area.
    const float t = static_cast<float>(i) / (kRaysPerFrame - 1);
    return engine::Ray{{0, 8, -12}, {-0.6f + 1.2f * t, -0.5f, 1.0f}};
}

// Drives the collision world directly, without game objects, as a baseline for
// ColliderComponentsFrame, which has the same layout, motion and rays.
void CollisionWorldFrame(benchmark::State& state) {
    engine::CollisionWorld world;
    std::vector<engine::CollisionBody*> bodies;
    for (int i = 0; i < kMovingColliders; ++i) {
        // Odd indices are boxes and even ones spheres, 100 of each. The box is wrapped in
        // CollisionShape by hand so that both branches of the conditional have a common type.
        const engine::CollisionShape shape =
            i % 2 ? engine::CollisionShape(engine::BoxShape{}) : engine::SphereShape{0.4f, {}};
        bodies.push_back(world.CreateBody(shape, engine::Pose{Place(i, 0)}));
    }
    float time = 0;
    int hits = 0;
    for (auto _ : state) {
        time += 1.0f / 60.0f;
        for (int i = 0; i < kMovingColliders; ++i)
            bodies[i]->SetPose(engine::Pose{Place(i, time), glm::angleAxis(time, glm::vec3(0, 1, 0))});
        for (int r = 0; r < kRaysPerFrame; ++r)
            hits += world.Raycast(FrameRay(r), 100.0f).has_value();
    }
    // Using the hit count after the loop keeps the compiler from dropping the ray casts as dead
    // work.
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(CollisionWorldFrame)->Unit(benchmark::kMicrosecond);

// The same frame through components: poses are set on transforms and rays go through Physics. The
// engine itself is never stepped, so the time covers the transform writes and the casts, not a
// full game frame.
void ColliderComponentsFrame(benchmark::State& state) {
    engine::Engine engine;
    std::vector<engine::Transform*> moving;
    for (int i = 0; i < kMovingColliders; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Piece");
        object->transform()->SetPosition(Place(i, 0));
        if (i % 2)
            object->AddComponent<engine::BoxCollider>();
        else
            object->AddComponent<engine::SphereCollider>()->SetRadius(0.4f);
        moving.push_back(object->transform());
    }
    float time = 0;
    int hits = 0;
    for (auto _ : state) {
        time += 1.0f / 60.0f;
        for (int i = 0; i < kMovingColliders; ++i) {
            moving[i]->SetPosition(Place(i, time));
            // 57.3 turns radians into degrees, so the colliders spin at the same rate as under
            // angleAxis in CollisionWorldFrame.
            moving[i]->SetEulerAngles({0, time * 57.3f, 0});
        }
        for (int r = 0; r < kRaysPerFrame; ++r)
            hits += engine::Physics::Raycast(FrameRay(r), 100.0f).has_value();
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(ColliderComponentsFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
