#pragma once

#include "engine/core/Behaviour.h"
#include "engine/nav/NavAgent.h"

namespace engine {

// Drives its object with a NavAgent on the engine's navigation mesh.  Each Update it takes over
// a position (and, with updateRotation, a facing) that something else gave the transform, steps
// the agent by the frame time and writes the result back.  Disabling the behaviour disables
// the agent; enabling it puts the agent down where the object stands.
class NavMeshAgent : public Behaviour {
public:
    NavMeshAgent();

    NavAgent& agent() { return agent_; }
    const NavAgent& agent() const { return agent_; }
    // Warps the agent and moves the object with it at once.
    bool Warp(const Vec3& position);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Reflect(FieldVisitor& v) override;
    const char* typeName() const override { return "NavMeshAgent"; }

private:
    void TakeOverTransform();
    void WriteBack();

    NavAgent agent_;
    Vec3 writtenPosition_{0, 0, 0};
    Quat writtenRotation_{1, 0, 0, 0};
};

} // namespace engine
