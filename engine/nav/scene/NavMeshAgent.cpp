/*
 * Keeps a NavAgent and an object's transform in step in both directions. WriteBack remembers what
 * the transform held after the last write, and TakeOverTransform compares the transform with that
 * memory to tell a move made elsewhere from the agent's own.
 */
#include "engine/nav/scene/NavMeshAgent.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/nav/scene/NavWorld.h"
#include "engine/time/Time.h"

namespace engine {

// The agent stays off until OnEnable has given it a position and a yaw.
NavMeshAgent::NavMeshAgent() {
    agent_.SetEnabled(false);
}

void NavMeshAgent::Awake() {
    // The world rebuilds its mesh in place, so this pointer, set once, still holds after later
    // rebuilds.
    agent_.SetNavMesh(&NavWorld::current().mesh());
}

void NavMeshAgent::OnEnable() {
    NavWorld::current().Refresh();
    agent_.SetPosition(transform()->position());
    agent_.SetYaw(transform()->eulerAngles().y);
    agent_.SetEnabled(true);
    WriteBack();
}

void NavMeshAgent::OnDisable() {
    agent_.SetEnabled(false);
}

bool NavMeshAgent::Warp(const Vec3& position) {
    if (!agent_.Warp(position))
        return false;
    // A refused warp returns before this, leaving the transform untouched.
    WriteBack();
    return true;
}

void NavMeshAgent::Update() {
    NavWorld::current().Refresh();
    TakeOverTransform();
    agent_.Step(Time::deltaTime());
    WriteBack();
}

void NavMeshAgent::TakeOverTransform() {
    Transform* t = transform();
    if (t->position() != writtenPosition_)
        agent_.SetPosition(t->position());
    if (agent_.updateRotation && t->rotation() != writtenRotation_)
        agent_.SetYaw(t->eulerAngles().y);
}

void NavMeshAgent::WriteBack() {
    Transform* t = transform();
    t->SetPosition(agent_.position());
    if (agent_.updateRotation)
        t->SetRotation(QuatFromEuler({0, agent_.yaw(), 0}));
    // Read back from the transform, not taken from the agent, so that a value the transform alters
    // slightly on the way is not mistaken for an outside move in the next Update.
    writtenPosition_ = t->position();
    writtenRotation_ = t->rotation();
}

void NavMeshAgent::Reflect(FieldVisitor& v) {
    v.Field("speed", agent_.speed);
    v.Field("acceleration", agent_.acceleration);
    v.Field("angularSpeed", agent_.angularSpeed);
    v.Field("stoppingDistance", agent_.stoppingDistance);
    v.Field("updateRotation", agent_.updateRotation);
    // The mask passes through a signed local because the agent exposes it by accessors. A mask
    // with all 32 bits set travels as -1 and comes back whole.
    int mask = static_cast<int>(agent_.areaMask());
    v.Field("areaMask", mask);
    agent_.SetAreaMask(static_cast<uint32_t>(mask));
}

} // namespace engine
