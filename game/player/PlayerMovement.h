/*
 * Declares a component that takes floor and hotspot taps through its two interfaces and has
 * private steps for climbing, the final approach, arrival and teleporting. The target, the current
 * hotspot and the input flag are public members, so code outside the class can read and change
 * them as well. Tuning values come in two kinds: compile-time constants shared by all instances,
 * and plain members that can differ from one instance to the next.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "game/components/SceneServices.h"
#include "game/core/GameServices.h"
#include "game/world/IPlayerMovement.h"

#include <deque>
#include <string>
#include <vector>

namespace engine {
class Animator;
class NavAgent;
class GameObject;
class NavMeshAgent;
class ParticleSystem;
class Transform;
} // namespace engine

// Walks the player character on the navigation mesh: to tapped floor points, and to hotspots,
// which it then triggers.  A quick second tap on the same hotspot teleports.  After every
// interaction taps are held back until the character is back in its walk or idle animation.
class PlayerMovement : public engine::Behaviour, public IPlayerMovement, public IPlayerInput {
public:
    // A view of the player entry in GameServices, not a pointer owned by this class; inline lets
    // the header hold the definition itself.
    static inline ServiceView<PlayerMovement, &GameServices::player> instance;
    // The character's speed this frame, for the camera and the footprints.
    static float playerSpeed;

    // A fraction, not a distance: with a stopping distance of 0.5 the band is 0.05, and it scales
    // when that distance changes.
    static constexpr float ARRIVAL_BAND = 0.1f; // of the stopping distance
    static constexpr float NAV_SAMPLE_DISTANCE = 14;
    static constexpr float WALK_SPEED = 2.4f;
    static constexpr float CLIMB_SPEED = 0.5f;
    static constexpr float CLIMB_INPUT_BLOCK = 5.5f;
    static constexpr int SLOW_CLIMB_LEVEL = 8;

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::NavMeshAgent> agent;
    float turnSmoothing = 15;
    float speedDampTime = 0.001f;
    float slowingSpeed = 0.175f;
    float turnSpeedThreshold = 0.5f;
    float inputHoldDelay = 0.5f;
    float teleportDistanceThreshold = 1;
    bool shouldPlayClimbSounds = false;
    engine::Ref<engine::GameObject> walkPosition;
    engine::Ref<engine::GameObject> playerShadow;
    float effectYOffset = 0;
    std::vector<engine::Ref<engine::ParticleSystem>> walkEffects;
    engine::Ref<engine::ParticleSystem> interactableClickEffect;
    engine::Ref<engine::Transform> sandStepsParent;
    // Held as text rather than as a Ref, so it ties the component to no live object.
    std::string sandStepTemplate; // prefab
    engine::Ref<engine::Transform> leftFoot;
    engine::Ref<engine::Transform> rightFoot;
    engine::Ref<engine::Transform> teleportVFXParent;
    std::string teleportVFX; // prefab
    float interactThreshHold = 0.25f;
    float minimumMoveThreshold = 0.5f;
    float clickThreshold = 0.8f;
    float minSpeedThreshold = 0.5f;

    engine::Ref<Interactable> currentInteractable;
    engine::Vec3 destinationPosition{0, 0, 0};
    // A single flag, not a count of holds: after two calls that block input, one call that allows
    // it opens input again.
    bool handleInput = true;
    float lastClickedTime = 0;
    float clickedTime = 0;
    // Signed, while a deque's size is unsigned; convert before comparing the two, or a negative
    // limit would turn into a huge one.
    int maxTeleportPoolCount = 4;
    int maxStepPoolCount = 10;
    float teleportVFXDisableDelay = 1.1f;
    float teleportDelay = 0.255f;
    engine::Vec3 teleportVFXOffset{-0.2f, 0.7f, 0};
    bool isStepLeft = false;
    bool reduceSpeedInstant = true;
    bool shouldInteractWithStairsOnReach = true;
    bool isCLimbSpeedReduced = false;

    void Init(const engine::Vec3& localPosition, const engine::Quat& localRotation) override;
    void OnGroundClick(const engine::PointerEventData& data) override;
    bool OnInteractableClick(Interactable* interactable) override;
    void SetHandleInputState(bool state) { handleInput = state; }
    // Forwards to SetHandleInputState, so callers of the interface and of the class write the same
    // flag.
    void SetHandleInput(bool handle) override { SetHandleInputState(handle); }
    void ShowWalkIndicator(const engine::Vec3& position);
    void ShowStep();
    void PlayLadderClimbSound();
    // Walking, or sliding the last bit towards a target.
    bool isWalking() const { return walking_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "PlayerMovement"; }

private:
    // Takes the agent by reference, as FinalApproach and Arrive do, so the caller must have a live
    // agent before calling.
    void Climb(engine::NavAgent& nav);
    // The speed is passed by reference and can be changed for the caller; remaining and stopping
    // are copies.
    void FinalApproach(engine::NavAgent& nav, float remaining, float stopping, float& speed);
    void Arrive(engine::NavAgent& nav);
    void TurnTowards(const engine::Vec3& velocity);
    void TurnToInteractionPoint(Interactable& hotspot);
    void SendToStairsEnd(Interactable& hotspot);
    void ShowTapEffect(Interactable& hotspot);
    void StopTapEffect();
    void StartInputHold();
    engine::Routine WaitForInteraction();
    engine::Routine PlayerTeleport();
    void ResetHandleInput();
    // Returns the effect as a raw pointer, the form HideTeleportVFX takes.
    engine::GameObject* ShowTeleportVFX(const engine::Vec3& position);
    void HideTeleportVFX(engine::GameObject* effect);
    // Const, so the comparison cannot itself record a new tap in lastClickedInteractable_.
    bool SameHotspotAsLastTap(const Interactable* hotspot) const;

    engine::RoutineHandle inputHold_;
    // Separate from currentInteractable, so the last tapped hotspot can be remembered while the
    // current one changes.
    engine::Ref<Interactable> lastClickedInteractable_;
    std::deque<engine::Ref<engine::GameObject>> teleportVFXPool_;
    std::deque<engine::Ref<engine::GameObject>> stepVFXPool_;
    bool walking_ = false;
    bool climbSlowdownPending_ = false;
};
