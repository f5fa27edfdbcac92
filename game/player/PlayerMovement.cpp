/*
 * Walks the player to tapped ground points and hotspots and plays the effects that go with it. A
 * tap sets destinationPosition and the nav agent's path; Update then follows that path each frame,
 * choosing between climbing a link, steering, a slow final slide and arrival, where the hotspot in
 * currentInteractable is used. Taps count only while handleInput is true; climbing and the input
 * hold clear it for a while and give it back later. A quick second tap on a distant hotspot can
 * teleport instead of walking. Teleport effects and footprints are pooled.
 */
#include "game/player/PlayerMovement.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/scene/NavMeshAgent.h"
#include "engine/nav/scene/NavWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "game/audio/Sounds.h"
#include "game/core/EventManager.h"
#include "game/interaction/Interactable.h"
#include "game/world/Level.h"

#include <algorithm>
#include <cmath>

float PlayerMovement::playerSpeed = 0;

namespace {

constexpr float TURN_TO_SPOT_TIME = 0.2f;
const char* const RESET_HANDLE_INPUT = "ResetHandleInput";
const char* const REDUCE_SPEED = "ReduceSpeed";

float Now() {
    return static_cast<float>(engine::Time::time());
}

bool IsStairs(const Interactable& hotspot) {
    return hotspot.reactionType == Interactable::ReactionType::Stairs;
}

// Falls back to the hotspot's own transform, so callers can use the result without a null check.
engine::Transform* InteractionPoint(Interactable& hotspot) {
    engine::Transform* spot = hotspot.interactionLocation.get();
    return spot ? spot : hotspot.transform();
}

bool InSlowClimbLevel() {
    Level* level = Level::instance.get();
    return level && level->id == PlayerMovement::SLOW_CLIMB_LEVEL;
}

void PlaySound(const char* id, float volume, bool randomPitch = false) {
    if (Sounds* sounds = Sounds::instance.get())
        sounds->Play(id, volume, randomPitch);
}

} // namespace

void PlayerMovement::Awake() {
    if (engine::Animator* anim = animator.get()) {
        // Registered under this object as owner, because the callbacks capture this and OnDestroy
        // has to remove them together.
        anim->RegisterEvent(this, "Footstep", [this](const auto&) { ShowStep(); });
        anim->RegisterEvent(this, "PlayLadderClimbSound", [this](const auto&) { PlayLadderClimbSound(); });
    }
}

void PlayerMovement::OnDestroy() {
    if (engine::Animator* anim = animator.get())
        anim->UnregisterEvents(this);
    // If another player has already taken over as instance, its registration and speed must
    // survive the end of this one.
    if (instance.get() == this) {
        instance = nullptr;
        playerSpeed = 0;
    }
}

void PlayerMovement::Init(const engine::Vec3& localPosition, const engine::Quat& localRotation) {
    instance = this;
    // The body is turned by this class (TurnTowards, FinalApproach, Climb); an agent turning it as
    // well would work against that.
    if (engine::NavMeshAgent* nav = agent.get())
        nav->agent().updateRotation = false;
    transform()->SetLocalPosition(localPosition);
    transform()->SetLocalRotation(localRotation);
    // Starting from the player's own position gives the first ground tap a sensible base for its
    // minimum distance. It is a world position, so it is read after the local placement.
    destinationPosition = transform()->position();
}

// ---- taps ------------------------------------------------------------------------------------

void PlayerMovement::OnGroundClick(const engine::PointerEventData& data) {
    Level* level = Level::instance.get();
    if (!handleInput || (level && !level->CanWalk(nullptr)))
        return;
    // Cleared before the point is examined: a ground tap gives up the pending hotspot even if the
    // point itself is then rejected.
    currentInteractable = nullptr;
    StopTapEffect();
    engine::NavMeshAgent* nav = agent.get();
    if (!nav || !data.hasWorldPosition)
        return;
    const std::optional<engine::Vec3> point =
        engine::NavWorld::current().mesh().SamplePosition(data.worldPosition, NAV_SAMPLE_DISTANCE);
    // The distance is measured from the last destination, not from the player, so repeated taps
    // around the current target do not restart the walk.
    if (!point || glm::distance(*point, destinationPosition) <= minimumMoveThreshold)
        return;
    // A point at the exact origin in x and z is what a failed lookup reads as; it must not become
    // the walk target (nor the base of the next tap's threshold).
    if (point->x == 0 && point->z == 0)
        return;
    destinationPosition = *point;
    nav->agent().SetDestination(destinationPosition);
    // Read back from the agent, so that the next threshold test and the slide in FinalApproach use
    // the destination the agent really holds.
    destinationPosition = nav->agent().destination();
    nav->agent().Resume();
    ShowWalkIndicator(destinationPosition);
}

bool PlayerMovement::OnInteractableClick(Interactable* hotspot) {
    Level* level = Level::instance.get();
    if (!hotspot || !handleInput || (level && !level->CanWalk(hotspot)))
        return false;
    currentInteractable = hotspot;
    // Read by Climb: on the way to stairs the slowdown on a link comes after a short delay, on the
    // way to other hotspots at once.
    reduceSpeedInstant = !IsStairs(*hotspot);
    engine::Transform* spot = InteractionPoint(*hotspot);
    const engine::Vec3 here = transform()->position();
    const engine::Vec3 target = spot->position();
    // Height is ignored and x and z are tested separately, which makes the reach a square: with a
    // threshold of 0.5, offsets of 0.4 and 0.4 are close enough although the straight distance is
    // about 0.57.
    if (std::fabs(here.x - target.x) <= interactThreshHold &&
        std::fabs(here.z - target.z) <= interactThreshHold) {
        TurnToInteractionPoint(*hotspot);
        // Stairs already in reach only send the player on to their end; unlike in Arrive, Interact
        // is not called for them here.
        if (IsStairs(*hotspot) && shouldInteractWithStairsOnReach)
            SendToStairsEnd(*hotspot);
        else
            hotspot->Interact();
        currentInteractable = nullptr;
        return true;
    }
    if (hotspot->showTapEffect)
        ShowTapEffect(*hotspot);
    destinationPosition = target;

    clickedTime = Now();
    // Only a second tap on the same hotspot is a double tap: one on another hotspot is a new walk.
    const bool doubleTap = SameHotspotAsLastTap(hotspot) && clickedTime - lastClickedTime < clickThreshold;
    // The first tap has already started the walk, so a hotspot that does not allow teleporting
    // gets no new path. currentInteractable stays set in both cases, which leaves the interaction
    // to Arrive.
    if (doubleTap && glm::distance(here, destinationPosition) > teleportDistanceThreshold) {
        if (hotspot->canTeleport) {
            StartRoutine(PlayerTeleport());
            StartInputHold();
        }
        // Forgetting the pair keeps a quick third tap from counting as another double tap.
        lastClickedTime = 0;
        lastClickedInteractable_ = nullptr;
        return true;
    }
    lastClickedTime = clickedTime;
    lastClickedInteractable_ = hotspot;
    if (engine::NavMeshAgent* nav = agent.get()) {
        nav->agent().SetDestination(destinationPosition);
        nav->agent().Resume();
    }
    return true;
}

bool PlayerMovement::SameHotspotAsLastTap(const Interactable* hotspot) const {
    return lastClickedInteractable_.get() == hotspot;
}

// ---- per frame -------------------------------------------------------------------------------

void PlayerMovement::Update() {
    // Cleared first, so every early return below leaves the player standing as far as other code
    // can tell. While climbing, playerSpeed therefore stays 0 although walking_ is true.
    playerSpeed = 0;
    walking_ = false;
    engine::NavMeshAgent* nav = agent.get();
    if (!nav || !nav->enabled())
        return;
    engine::NavAgent& path = nav->agent();
    if (path.pathPending() || !path.isOnNavMesh())
        return;
    if (path.isOnOffMeshLink()) {
        walking_ = true;
        Climb(path);
        return;
    }
    // Off the link, everything Climb changed is put back. A slowdown still waiting must be
    // cancelled too, or it would fire on the ground and leave the agent at climbing speed until
    // the next frame that gets here.
    path.speed = WALK_SPEED;
    isCLimbSpeedReduced = false;
    climbSlowdownPending_ = false;
    CancelInvoke(REDUCE_SPEED);
    if (engine::Animator* anim = animator.get())
        anim->SetBool("Climb", false);
    if (engine::GameObject* shadow = playerShadow.get(); shadow && !shadow->activeSelf())
        shadow->SetActive(true);

    const engine::Vec3 desired = path.desiredVelocity();
    float speed = glm::length(desired);
    const float remaining = path.remainingDistance();
    const float stopping = path.stoppingDistance;
    // The distance left selects the phase: inside the small arrival band the walk ends, from there
    // up to the stopping distance the body is slid by hand, and beyond it the agent moves and only
    // the turning is done here. Arrive runs again on each frame spent standing in the band.
    if (remaining <= ARRIVAL_BAND * stopping) {
        Arrive(path);
        speed = 0;
    } else if (remaining <= stopping) {
        FinalApproach(path, remaining, stopping, speed);
        walking_ = true;
    } else {
        walking_ = path.hasPath() && !path.isStopped();
        if (speed > turnSpeedThreshold)
            TurnTowards(desired);
    }
    // The animator gets a damped value for smooth blending, while playerSpeed below keeps the
    // undamped one.
    if (engine::Animator* anim = animator.get())
        anim->SetFloat("Speed", speed, speedDampTime, engine::Time::deltaTime());
    playerSpeed = speed;
}

void PlayerMovement::Climb(engine::NavAgent& path) {
    if (Interactable* hotspot = currentInteractable.get())
        transform()->SetRotation(InteractionPoint(*hotspot)->rotation());
    const bool instant = reduceSpeedInstant || InSlowClimbLevel();
    if (instant)
        path.speed = CLIMB_SPEED;
    else if (!isCLimbSpeedReduced && !climbSlowdownPending_) {
        // Climb runs on each frame of the link; this flag lets only the first one schedule the
        // slowdown, since rescheduling would keep pushing it back.
        climbSlowdownPending_ = true;
        Invoke(REDUCE_SPEED, 0.1f, [this] {
            climbSlowdownPending_ = false;
            if (engine::NavMeshAgent* nav = agent.get())
                nav->agent().speed = CLIMB_SPEED;
            isCLimbSpeedReduced = true;
        });
    }
    if (instant)
        isCLimbSpeedReduced = true;
    if (engine::Animator* anim = animator.get())
        anim->SetBool("Climb", true);
    if (engine::GameObject* shadow = playerShadow.get(); shadow && shadow->activeSelf())
        shadow->SetActive(false);
    // Tells Arrive that the player has just climbed, so a stairs hotspot reached over a link does
    // not send the player to its end location straight away.
    shouldInteractWithStairsOnReach = false;
    handleInput = false;
    // Input comes back a fixed time after the last frame on the link: one pending restoration.
    CancelInvoke(RESET_HANDLE_INPUT);
    Invoke(RESET_HANDLE_INPUT, CLIMB_INPUT_BLOCK, [this] { ResetHandleInput(); });
}

void PlayerMovement::ResetHandleInput() {
    CancelInvoke(RESET_HANDLE_INPUT);
    handleInput = true;
}

void PlayerMovement::FinalApproach(engine::NavAgent& path, float remaining, float stopping, float& speed) {
    path.Stop();
    // Grows from 0 at the stopping distance towards 1 at the target: with a stopping distance of 2
    // and 0.5 left it is 0.75.
    const float progress = std::clamp(1 - remaining / stopping, 0.0f, 1.0f);
    const Interactable* hotspot = currentInteractable.get();
    // Without a hotspot the target is the present rotation, so a walk to a ground point ends
    // facing the way it came.
    const engine::Quat target =
        hotspot ? InteractionPoint(*currentInteractable.get())->rotation() : transform()->rotation();
    transform()->SetRotation(glm::normalize(glm::slerp(transform()->rotation(), target, progress)));
    const engine::Vec3 next = engine::MoveTowards(transform()->position(), destinationPosition,
                                                  slowingSpeed * engine::Time::deltaTime());
    // The agent must slide with the body, or its remaining distance never shrinks.
    path.SetPosition(next);
    transform()->SetPosition(next);
    // Only the reported speed fades, for the animation: at a progress of 0.75 a quarter of
    // slowingSpeed is left. The body itself moves at the full slowingSpeed above.
    speed = slowingSpeed + (0 - slowingSpeed) * progress;
}

void PlayerMovement::Arrive(engine::NavAgent& path) {
    path.Stop();
    // Clearing currentInteractable at the end makes this happen once per walk, although Arrive is
    // called on later frames as well.
    if (Interactable* hotspot = currentInteractable.get()) {
        TurnToInteractionPoint(*hotspot);
        // The onward path is set before Interact, so stairs both react and carry the player to
        // their other end.
        if (IsStairs(*hotspot) && shouldInteractWithStairsOnReach)
            SendToStairsEnd(*hotspot);
        hotspot->Interact();
        currentInteractable = nullptr;
        StopTapEffect();
        StartInputHold();
        EventManager::FireLevelEvent(EventManager::LevelEventType::PlayerArrived, nullptr);
    }
    shouldInteractWithStairsOnReach = true;
}

void PlayerMovement::TurnTowards(const engine::Vec3& velocity) {
    const engine::Vec3 flat{velocity.x, 0, velocity.z};
    // Normalising a zero vector gives no usable direction, so a purely vertical or vanishing
    // velocity leaves the facing alone.
    if (glm::length(flat) < 1e-5f)
        return;
    const engine::Quat facing = engine::LookRotation(glm::normalize(flat));
    // Clamped: at a low frame rate the factor would overshoot the path direction.
    const float factor = std::min(1.0f, turnSmoothing * engine::Time::deltaTime());
    // A linear blend of two rotations does not keep unit length, hence the normalising.
    transform()->SetRotation(glm::normalize(glm::lerp(transform()->rotation(), facing, factor)));
}

void PlayerMovement::TurnToInteractionPoint(Interactable& hotspot) {
    engine::Tween::Rotate(transform(), InteractionPoint(hotspot)->rotation(), TURN_TO_SPOT_TIME);
}

void PlayerMovement::SendToStairsEnd(Interactable& hotspot) {
    engine::NavMeshAgent* nav = agent.get();
    engine::Transform* end = hotspot.endLocation.get();
    if (!nav || !end)
        return;
    destinationPosition = end->position();
    nav->agent().SetDestination(destinationPosition);
    nav->agent().Resume();
}

// ---- input hold ------------------------------------------------------------------------------

void PlayerMovement::StartInputHold() {
    // A newer hold replaces the running one, so the older one cannot give input back early.
    StopRoutine(inputHold_);
    inputHold_ = StartRoutine(WaitForInteraction());
}

// Blocks taps for at least inputHoldDelay and then until the animator is back in a state tagged
// Locomotion, so an interaction animation can finish. Without an animator the delay alone decides.
// Stopped halfway, it leaves handleInput false, which is why StartInputHold starts a replacement
// immediately.
engine::Routine PlayerMovement::WaitForInteraction() {
    handleInput = false;
    co_await engine::Wait{inputHoldDelay};
    co_await engine::Until{[this] {
        engine::Animator* anim = animator.get();
        return !anim || anim->IsTag("Locomotion");
    }};
    handleInput = true;
}

// ---- effects ---------------------------------------------------------------------------------

void PlayerMovement::ShowWalkIndicator(const engine::Vec3& position) {
    if (engine::GameObject* marker = walkPosition.get())
        marker->transform()->SetPosition(position + engine::Vec3(0, effectYOffset, 0));
    for (auto& ref : walkEffects)
        if (engine::ParticleSystem* effect = ref.get()) {
            effect->Stop();
            effect->Clear();
            effect->Play();
        }
}

void PlayerMovement::ShowTapEffect(Interactable& hotspot) {
    engine::ParticleSystem* effect = interactableClickEffect.get();
    if (!effect)
        return;
    engine::Vec3 at = hotspot.transform()->position();
    // A child named EffectLocation decides the place; otherwise the collider's centre is added as
    // a plain offset, without the hotspot's rotation or scale, and with neither the hotspot's
    // origin is used.
    if (engine::Transform* marked = hotspot.transform()->Find("EffectLocation"))
        at = marked->position();
    else if (engine::BoxCollider* box = hotspot.collider.get())
        at += box->center();
    effect->transform()->SetPosition(at);
    effect->Stop();
    effect->Clear();
    effect->Play();
}

void PlayerMovement::StopTapEffect() {
    if (engine::ParticleSystem* effect = interactableClickEffect.get()) {
        effect->Stop();
        effect->Clear();
    }
}

// Stops the agent, shows an effect at the old place, waits, then warps to destinationPosition as
// it stands after the wait and shows a second effect there. Both effects are kept as Refs because
// their objects may be destroyed during the waits.
engine::Routine PlayerMovement::PlayerTeleport() {
    if (engine::NavMeshAgent* nav = agent.get())
        nav->agent().Stop();
    if (engine::Animator* anim = animator.get()) {
        anim->SetFloat("Speed", 0);
        anim->SetTrigger("Teleport");
    }
    engine::Ref<engine::GameObject> departure = ShowTeleportVFX(transform()->position() + teleportVFXOffset);
    co_await engine::Wait{teleportDelay};
    engine::Ref<engine::GameObject> arrival = ShowTeleportVFX(destinationPosition + teleportVFXOffset);
    if (engine::NavMeshAgent* nav = agent.get()) {
        nav->Warp(destinationPosition);
        nav->agent().Resume();
    }
    PlaySound("teleportWoosh", 0.5f, true);
    co_await engine::Wait{teleportVFXDisableDelay};
    HideTeleportVFX(departure.get());
    HideTeleportVFX(arrival.get());
}

engine::GameObject* PlayerMovement::ShowTeleportVFX(const engine::Vec3& position) {
    engine::GameObject* effect = nullptr;
    // Pooled objects may have been destroyed in the meantime; their empty entries are dropped
    // until a live one turns up or the pool runs out.
    while (!effect && !teleportVFXPool_.empty()) {
        effect = teleportVFXPool_.front().get();
        teleportVFXPool_.pop_front();
    }
    if (!effect && !teleportVFX.empty())
        effect = engine::SceneLoader::Instantiate(teleportVFX, teleportVFXParent.get());
    if (!effect)
        return nullptr;
    effect->transform()->SetPosition(position);
    effect->SetActive(true);
    return effect;
}

void PlayerMovement::HideTeleportVFX(engine::GameObject* effect) {
    if (!effect)
        return;
    effect->SetActive(false);
    // The limit applies to idle effects only: more can be visible at once, and the surplus is
    // destroyed when hidden.
    if (static_cast<int>(teleportVFXPool_.size()) < maxTeleportPoolCount)
        teleportVFXPool_.push_back(effect);
    else
        engine::Destroy(effect);
}

void PlayerMovement::ShowStep() {
    if (playerSpeed < minSpeedThreshold || sandStepTemplate.empty())
        return;
    // The flag is true after a left print, so the right foot comes next; it flips only when a
    // print was really placed.
    engine::Transform* foot = isStepLeft ? rightFoot.get() : leftFoot.get();
    if (!foot)
        return;
    engine::GameObject* step = nullptr;
    // The queue holds the visible prints, oldest first. With a limit of 20, the 21st step takes
    // the first print and moves it; before that, each step creates a new one.
    if (static_cast<int>(stepVFXPool_.size()) >= maxStepPoolCount) {
        step = stepVFXPool_.front().get();
        stepVFXPool_.pop_front();
    }
    if (!step)
        step = engine::SceneLoader::Instantiate(sandStepTemplate, sandStepsParent.get());
    if (!step)
        return;
    // Switched off first so that a reused print starts its fade again.
    step->SetActive(false);
    step->transform()->SetParent(sandStepsParent.get(), true);
    step->transform()->SetPosition(foot->position());
    // Only the foot's heading is used, turned by 90 degrees, so the print stays level however the
    // foot is tilted.
    step->transform()->SetEulerAngles({0, foot->eulerAngles().y - 90, 0});
    step->SetActive(true);
    isStepLeft = !isStepLeft;
    PlaySound("sandStep", 0.2f);
    stepVFXPool_.push_back(step);
}

void PlayerMovement::PlayLadderClimbSound() {
    if (shouldPlayClimbSounds)
        PlaySound("stepsClimbMetal", 0.2f);
}

// Exposes settings and scene references only; running state such as handleInput,
// currentInteractable and the pools is left out.
void PlayerMovement::Reflect(engine::FieldVisitor& v) {
    v.Field("animator", animator);
    v.Field("agent", agent);
    v.Field("turnSmoothing", turnSmoothing);
    v.Field("speedDampTime", speedDampTime);
    v.Field("slowingSpeed", slowingSpeed);
    v.Field("turnSpeedThreshold", turnSpeedThreshold);
    v.Field("inputHoldDelay", inputHoldDelay);
    v.Field("teleportDistanceThreshold", teleportDistanceThreshold);
    v.Field("shouldPlayClimbSounds", shouldPlayClimbSounds);
    v.Field("walkPosition", walkPosition);
    v.Field("playerShadow", playerShadow);
    v.Field("effectYOffset", effectYOffset);
    v.Field("walkEffects", walkEffects);
    v.Field("interactableClickEffect", interactableClickEffect);
    v.Field("sandStepsParent", sandStepsParent);
    v.Field("sandStepTemplate", sandStepTemplate);
    v.Field("leftFoot", leftFoot);
    v.Field("rightFoot", rightFoot);
    v.Field("teleportVFXParent", teleportVFXParent);
    v.Field("teleportVFX", teleportVFX);
    v.Field("interactThreshHold", interactThreshHold);
    v.Field("minimumMoveThreshold", minimumMoveThreshold);
    v.Field("clickThreshold", clickThreshold);
    v.Field("minSpeedThreshold", minSpeedThreshold);
    v.Field("maxTeleportPoolCount", maxTeleportPoolCount);
    v.Field("maxStepPoolCount", maxStepPoolCount);
    v.Field("teleportVFXDisableDelay", teleportVFXDisableDelay);
    v.Field("teleportDelay", teleportDelay);
    v.Field("teleportVFXOffset", teleportVFXOffset);
}
