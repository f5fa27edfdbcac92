/*
 * Runs the level's story: taps and solved puzzles come in as events, which move pieces, open doors
 * and enable or hint at what can be tapped next. The bulb, telescope and mirror each set a flag
 * once in place and call UpdateRay, which works out how far the light beam gets and starts the
 * steps that are new. The full beam leads to PushPaintingOut, which brings out the colour board.
 * Steps are chained by timed calls and tween callbacks, and a missing scene object is skipped or
 * replaced by a delay, so the story still moves on.
 */
#include "game/levels/level05/Level5.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/components/GameSound.h"
#include "game/components/Puzzle.h"
#include "game/components/Slider.h"
#include "game/components/Touchable.h"
#include "game/core/Settings.h"
#include "game/interaction/Interactable.h"
#include "game/platform/AnalyticsManager.h"
#include "game/player/PlayerMovement.h"

namespace {
constexpr float PLACE_DELAY = 0.5f;
constexpr float PLACE_TIME = 0.5f;
// Counted from the tap, like PLACE_DELAY: the bulb arrives at 0.5 + 0.5 = 1 s, the spin starts at
// that moment and ends at 1.5 s.
constexpr float BULB_SPIN_DELAY = 1;
constexpr float BULB_SPIN_TIME = 0.5f;
constexpr float STORY_STEP_DELAY = 1;
constexpr float CUT_SCENE_DELAY = 0.5f;
constexpr float RAY_GROW_DELAY = 1;
constexpr float TELESCOPE_RAY_GROW_TIME = 0.75f;
constexpr float MIRROR_RAY_GROW_TIME = 2;
// Counted from RunFullBeam. The mirror beam starts at 1 s and takes 2 s to grow, so the painting's
// particles run for about 1.4 s before the push at 4.4 s.
constexpr float PUSH_AFTER_BEAM = 4.4f;
constexpr float BEAM_SWAY_DELAY = 0.7f;
constexpr float BEAM_SWAY = 0.15f;
constexpr float LAYER_TURN_TIME = 0.7f;
constexpr float TELESCOPE_RAY_FADE_DELAY = 1;
constexpr float TELESCOPE_RAY_FADE_TIME = 0.4f;
constexpr float MIRROR_RAY_FADE_DELAY = 1;
constexpr float MIRROR_RAY_FADE_TIME = 0.7f;
// The bars are done at 0.25 + 0.3 = 0.55 s, before the door starts to turn at STORY_STEP_DELAY, 1
// s.
constexpr float SAFE_BARS_DELAY = 0.25f;
constexpr float SAFE_BARS_TIME = 0.3f;
constexpr float SAFE_BARS_Z = 0.5f;
constexpr float SAFE_DOOR_TIME = 2;
constexpr float DESK_DOOR_TIME = 0.5f;
constexpr float LEFT_DESK_DOOR_Y = 0.154f;
constexpr float RIGHT_DESK_DOOR_Y = -0.337f;
constexpr float PAINTING_DOORS_DELAY = 0.5f;
constexpr float PAINTING_DOORS_TIME = 1.3f;
constexpr float LEFT_PAINTING_DOOR_Y = 0.269f;
constexpr float RIGHT_PAINTING_DOOR_Y = -0.256f;
// One target x for each painting layer, in the order vario0 to vario3 used by PushPaintingOut.
constexpr float LAYER_XS[] = {-4.335f, -4.263f, -4.58f, -4.939f};
const engine::Vec3 BULB_PLACE{1.860256f, -0.386013f, 1.83532f};
const engine::Vec3 PROJECTOR_PLACE{2.002006f, -0.4148283f, 1.216433f};
const engine::Vec3 TELESCOPE_PLACE{2.509429f, -0.6835337f, 1.305126f};
const engine::Vec3 MIRROR_PLACE{4.674812f, -1.785263f, 1.284802f};
const engine::Vec3 PAINTING_PARTICLES_OUT{-4.236f, -1.541f, 1.546f};

// Sets one coordinate of a beam's point, growing it or moving it along.
void SetRayPoint(engine::LineRenderer* ray, int index, int axis, float value) {
    if (!ray || ray->points.size() < 2)
        return;
    // The point is read back and one coordinate changed, so values set on the other axes survive:
    // the end of the mirror beam keeps its z length while it sways in x.
    engine::Vec3 point = ray->points[static_cast<size_t>(index)];
    point[axis] = value;
    ray->SetPosition(index, point);
}

float RayPoint(const engine::LineRenderer* ray, int index, int axis) {
    // A missing beam, or one without both its points, reads as length 0.
    if (!ray || ray->points.size() < 2)
        return 0;
    return ray->points[static_cast<size_t>(index)][axis];
}

engine::TweenHandle TweenRayPoint(engine::LineRenderer* ray, int index, int axis, float from, float to,
                                  float duration) {
    // The tween may outlive the beam, so each step asks the Ref again and SetRayPoint ignores
    // null.
    engine::Ref<engine::LineRenderer> kept(ray);
    return engine::Tween::FromTo<float>(
        ray, [kept, index, axis](float value) { SetRayPoint(kept.get(), index, axis, value); }, from, to,
        duration);
}

void StopParticles(engine::GameObject* object) {
    if (!object)
        return;
    // An object without a particle system of its own is switched off as a whole instead.
    if (auto* particles = object->GetComponent<engine::ParticleSystem>())
        particles->Stop();
    else
        object->SetActive(false);
}

constexpr int X = 0;
constexpr int Z = 2;
} // namespace

// ---- start -----------------------------------------------------------------------------------

void Level5::Init() {
    Level::Init();
    PlaceLocal(elevator.get(), 1, ELEVATOR_Y);
    // The picture is enabled again in PushPaintingOut and the exit in PlaceLadder.
    EnableInteractable(PICTURE, false);
    EnableInteractable(EXIT, false);
    Show(hideMeObj.get(), true);
    for (auto& light : levelPointLights)
        Show(light.get(), true);
    // The projector counts as in place from the start, so the bulb alone brings the beam to the
    // Projector stage. The flag is set before UpdateRay, which reads it; if bulbPut is already
    // true by then, the beam lights at once.
    projectorPut = true;
    UpdateRay();
}

Level::ScriptIds Level5::NamedIds() const {
    // Three groups: views with cut scenes, interactables, and component ids.
    return {{PAINTING_VIEW, SAFE_VIEW, SAFE_INSIDE_VIEW, SYMBOLS_VIEW, COLORS_PUZZLE_VIEW, PICTURE_VIEW,
             TELESCOPE_CUT_SCENE, FULL_LASER_CUT_SCENE},
            {PAINTING, LADDER, PICTURE, EXIT},
            {PAINTING_VIEW_TARGET, BULB_TARGET, TELESCOPE_TARGET, MIRROR_TARGET, LADDER_TARGET,
             MIRROR_PICKUP_TARGET, TELESCOPE_PICKUP_TARGET, BULB_PICKUP_TARGET, LADDER_STEPS_PICKUP_TARGET,
             ROPE_PICKUP_TARGET, HOOKS_PICKUP_TARGET, KEY_PICKUP_TARGET}};
}

void Level5::HintOn(BaseComponent* component, bool on) {
    if (component)
        EnableHint(component, on);
}

void Level5::Show(engine::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void Level5::SetBulbMaterial(bool lit) {
    engine::GameObject* glass = bulb.get();
    if (!glass || !Settings::instance)
        return;
    // An empty material name leaves the bulb as it looks now.
    const std::string& material = lit ? Settings::instance->litMaterial : Settings::instance->defaultMaterial;
    if (auto* renderer = glass->GetComponent<engine::MeshRenderer>(); renderer && !material.empty())
        renderer->SetMaterial(material);
}

// ---- story -----------------------------------------------------------------------------------

void Level5::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                   const ComponentEventValue& value) {
    Level::ReceiveComponentEvent(component, evt, value);
    if (!component || evt != BaseComponent::ComponentEventType::Action)
        return;
    // Place targets start the move of a piece. Pickups such as the hooks light the hint on the
    // spot where the story goes on, here the ladder target, so a new item needs its own branch to
    // lead the player further.
    const std::string& from = component->componentId;
    if (from == BULB_TARGET) {
        PutBulb();
        AnalyticsManager::TrackMilestone(Milestone::Level5_UseLightbulb);
    } else if (from == PAINTING_VIEW_TARGET) {
        HintOn(component, false);
        // Player movement gets the click on the painting's spot first, as if the spot itself had
        // been tapped, and then the view opens. Without the spot neither happens.
        if (Interactable* spot = GetInteractable(PAINTING)) {
            if (auto* movement = player ? player->GetComponent<PlayerMovement>() : nullptr)
                movement->OnInteractableClick(spot);
            OpenView(PAINTING_VIEW, false);
        }
    } else if (from == PROJECTOR_TARGET) {
        PutProjector();
    } else if (from == TELESCOPE_TARGET) {
        PutTelescope();
        AnalyticsManager::TrackMilestone(Milestone::Level5_UseTelescope);
    } else if (from == MIRROR_TARGET) {
        PutMirror();
        AnalyticsManager::TrackMilestone(Milestone::Level5_UseMirror);
    } else if (from == LADDER_TARGET) {
        PlaceLadder();
        AnalyticsManager::TrackMilestone(Milestone::Level5_PlaceLadder);
    } else if (from == MIRROR_PICKUP_TARGET) {
        HintOn(mirrorPlaceTarget.get());
        Show(mirrorShadow.get(), false);
        AnalyticsManager::TrackMilestone(Milestone::Level5_GetMirror);
    } else if (from == HOOKS_PICKUP_TARGET) {
        HintOn(ladderPlaceTarget.get());
    } else if (from == TELESCOPE_PICKUP_TARGET) {
        HintOn(telescopePlaceTarget.get());
        AnalyticsManager::TrackMilestone(Milestone::Level5_GetTelescope);
    } else if (from == BULB_PICKUP_TARGET) {
        HintOn(bulbPlaceTarget.get());
        AnalyticsManager::TrackMilestone(Milestone::Level5_GetLightbulb);
    } else if (from == LADDER_STEPS_PICKUP_TARGET) {
        HintOn(drawerKey.get());
    } else if (from == KEY_PICKUP_TARGET) {
        HintOn(keyPlaceTarget.get());
    } else if (from == ROPE_PICKUP_TARGET) {
        AnalyticsManager::TrackMilestone(Milestone::Level5_GetRope);
    }
}

void Level5::HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, EventPayload) {
    // The owner check keeps a puzzle of another level from moving this story on.
    if (type != EventManager::PuzzleEventType::Complete || !puzzle || puzzle->level.get() != this)
        return;
    // Puzzle ids are compared with view ids, so the two must stay equal. The opening follows 1 s
    // after the solve, while the milestone is tracked at once.
    switch (puzzle->id) {
    case SAFE_VIEW:
        Invoke("OpenSafe", STORY_STEP_DELAY, [this] { OpenSafe(); });
        AnalyticsManager::TrackMilestone(Milestone::Level5_SolveSafePuzzle);
        break;
    case SYMBOLS_VIEW:
        Invoke("OpenDeskDoors", STORY_STEP_DELAY, [this] { OpenDeskDoors(); });
        AnalyticsManager::TrackMilestone(Milestone::Level5_SolveDeskSymbolsPuzzle);
        break;
    case COLORS_PUZZLE_VIEW:
        Invoke("OpenPaintingDoors", STORY_STEP_DELAY, [this] { OpenPaintingDoors(); });
        AnalyticsManager::TrackMilestone(Milestone::Level5_SolveColorPuzzle);
        break;
    default:
        break;
    }
}

// ---- the pieces on the beam ------------------------------------------------------------------

void Level5::Place(engine::GameObject* piece, const engine::Vec3& at, std::function<void()> arrived) {
    // Without the piece the callback still comes, after the same 1 s, so a flag such as mirrorPut
    // is set and the beam can go on.
    if (!piece) {
        Invoke("Placed", PLACE_DELAY + PLACE_TIME, std::move(arrived));
        return;
    }
    engine::Ref<Level5> self(this);
    engine::Tween::MoveLocal(piece->transform(), at, PLACE_TIME)
        .SetDelay(PLACE_DELAY)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([self, arrived = std::move(arrived)] {
            // Callbacks passed in capture a plain this, so arrived may run only while the level
            // still exists.
            if (self.get())
                arrived();
        });
}

// Two tweens run on the bulb, one for its position and one for its turn. The arrival only makes a
// sound; bulbPut waits for the end of the spin, in BulbIn.
void Level5::PutBulb() {
    Place(bulb.get(), BULB_PLACE, [] { PlayGameSound("stoneImpact", 1, true); });
    if (engine::GameObject* glass = bulb.get()) {
        engine::Ref<Level5> self(this);
        engine::Tween::RotateBy(glass->transform(), {0, 0, 360}, BULB_SPIN_TIME)
            .SetDelay(BULB_SPIN_DELAY)
            .SetEase(engine::Ease::InCubic)
            .OnComplete([self] {
                if (Level5* level = self.get())
                    level->BulbIn();
            });
    } else {
        Invoke("BulbIn", BULB_SPIN_DELAY + BULB_SPIN_TIME, [this] { BulbIn(); });
    }
}

void Level5::BulbIn() {
    PlayGameSound("Click", 1, true);
    // The flag must be set before UpdateRay, which works out the stage from it.
    bulbPut = true;
    SetBulbMaterial(true);
    Show(bulbLight.get(), true);
    UpdateRay();
}

void Level5::PutProjector() {
    Place(projector.get(), PROJECTOR_PLACE, [this] {
        projectorPut = true;
        UpdateRay();
    });
}

void Level5::PutTelescope() {
    Place(telescope.get(), TELESCOPE_PLACE, [this] {
        PlayGameSound("stoneImpact", 1, true);
        telescopePut = true;
        UpdateRay();
    });
}

void Level5::PutMirror() {
    Place(mirror.get(), MIRROR_PLACE, [this] {
        PlayGameSound("genericImpact", 1, true);
        mirrorPut = true;
        UpdateRay();
    });
}

// ---- the beam --------------------------------------------------------------------------------

float Level5::TelescopeRayLength() const {
    return RayPoint(telescopeRay.get(), 1, Z);
}

float Level5::MirrorRayLength() const {
    return RayPoint(mirrorRay.get(), 1, Z);
}

// Pieces may be placed in any order, so one call can jump several stages. If the bulb comes last,
// the beam goes from Dark straight to Full: the bulb's ray is shown, the telescope cut scene is
// left out, and the telescope beam grows before the mirror's.
void Level5::UpdateRay() {
    RayStage reached = RayStage::Dark;
    // The first missing piece along the beam decides the stage, whatever stands behind it: with
    // the mirror in place but no telescope, the result is still Projector.
    if (bulbPut)
        reached = !projectorPut   ? RayStage::Bulb
                  : !telescopePut ? RayStage::Projector
                  : !mirrorPut    ? RayStage::Telescope
                                  : RayStage::Full;
    // A stage once played stays played: calling again (a piece placed twice, the projector
    // target) neither replays a cut scene nor regrows a beam.
    if (reached <= rayStage_ || paintingPushed_)
        return;
    const RayStage before = rayStage_;
    rayStage_ = reached;
    if (before < RayStage::Bulb)
        Show(bulbRay.get(), true);
    if (reached == RayStage::Bulb)
        return;
    if (before < RayStage::Projector)
        Show(projectorRay.get(), true);
    if (reached == RayStage::Projector)
        return;
    // The telescope's beam takes over from the projector's. When stages are jumped, this also
    // undoes the showing just above.
    Show(projectorRay.get(), false);
    if (reached == RayStage::Telescope) {
        ShowCutScene(TELESCOPE_CUT_SCENE, CUT_SCENE_DELAY, true);
        Invoke("GrowTelescopeRay", RAY_GROW_DELAY, [this] { GrowTelescopeRay([this] { BurnChair(); }); });
        return;
    }
    ShowCutScene(FULL_LASER_CUT_SCENE, CUT_SCENE_DELAY, true);
    // The telescope beam is at full length if the Telescope stage has played out. If the mirror
    // was placed first, or the beam is still growing, it has to grow before the mirror can take it
    // on.
    if (TelescopeRayLength() >= TELESCOPE_RAY_MAX) {
        RunFullBeam();
        return;
    }
    Invoke("GrowTelescopeRay", RAY_GROW_DELAY, [this] { GrowTelescopeRay([this] { RunFullBeam(); }); });
}

// Growth starts from the present length, so a partly grown beam goes on from there. A missing beam
// counts as grown and the next step follows at once: BurnChair at the Telescope stage, RunFullBeam
// at Full.
void Level5::GrowTelescopeRay(std::function<void()> full) {
    engine::LineRenderer* ray = telescopeRay.get();
    if (!ray) {
        full();
        return;
    }
    engine::Ref<Level5> self(this);
    TweenRayPoint(ray, 1, Z, TelescopeRayLength(), TELESCOPE_RAY_MAX, TELESCOPE_RAY_GROW_TIME)
        .OnStart([] { PlayGameSound("Laser", 0.4f, true); })
        .OnComplete([self, full = std::move(full)] {
            if (self.get())
                full();
        });
}

void Level5::BurnChair() {
    Show(chairParticles.get(), true);
}

// The beam now goes on from the mirror, so the chair's particles give way to the mirror's. Both
// later steps are timed from here and not from each other, so the painting is pushed out even if
// the mirror beam is missing.
void Level5::RunFullBeam() {
    Show(chairParticles.get(), false);
    Show(mirrorParticles.get(), true);
    Invoke("MirrorBeam", RAY_GROW_DELAY, [this] { MirrorBeam(); });
    Invoke("PushPaintingOut", PUSH_AFTER_BEAM, [this] { PushPaintingOut(); });
}

void Level5::MirrorBeam() {
    engine::LineRenderer* ray = mirrorRay.get();
    if (!ray) {
        Show(paintingParticles.get(), true);
        return;
    }
    engine::Ref<Level5> self(this);
    TweenRayPoint(ray, 1, Z, 0, MIRROR_RAY_MAX, MIRROR_RAY_GROW_TIME)
        .OnStart([] { PlayGameSound("Laser", 0.4f, true); })
        .OnComplete([self] {
            if (Level5* level = self.get())
                level->Show(level->paintingParticles.get(), true);
        });
}

void Level5::PushPaintingOut() {
    if (paintingPushed_)
        return;
    // Besides making this run once, the flag closes UpdateRay, so a piece placed later cannot
    // light the beam again.
    paintingPushed_ = true;
    EnableInteractable(PICTURE, true);
    Show(bulbLight.get(), false);
    Show(bulbRay.get(), false);
    SetBulbMaterial(false);
    // The sway starts together with the layers' move and lasts 3 s longer.
    if (engine::LineRenderer* ray = mirrorRay.get())
        TweenRayPoint(ray, 1, X, 0, BEAM_SWAY, EXTRUSION_TIME + 3)
            .SetDelay(BEAM_SWAY_DELAY)
            .SetEase(engine::Ease::OutCubic);
    // The front layer turns for 0.7 s, and the layers' move has that same time as its delay, so it
    // begins when the turn is done.
    if (engine::GameObject* front = vario0.get())
        engine::Tween::RotateLocalEuler(front->transform(), {0, 180, 0}, LAYER_TURN_TIME)
            .SetEase(engine::Ease::InOutCubic);
    engine::GameObject* layers[] = {vario0.get(), vario1.get(), vario2.get(), vario3.get()};
    for (int i = 0; i < 4; ++i) {
        if (!layers[i])
            continue;
        auto move = engine::Tween::MoveLocalX(layers[i]->transform(), LAYER_XS[i], EXTRUSION_TIME)
                        .SetDelay(LAYER_TURN_TIME)
                        .SetEase(engine::Ease::InOutCubic);
        // The front layer alone starts the sound, so it is heard once and not four times.
        if (i == 0)
            move.OnStart([] { PlayGameSound("concreteMove", 0.7f, false); });
    }
    // Same delay, time and ease as the layers, so the particles keep pace with the painting.
    if (engine::GameObject* sparks = paintingParticles.get())
        engine::Tween::MoveLocal(sparks->transform(), PAINTING_PARTICLES_OUT, EXTRUSION_TIME)
            .SetDelay(LAYER_TURN_TIME)
            .SetEase(engine::Ease::InOutCubic);
    // The beams go out from their sources: each first point runs up to its end.
    engine::Ref<Level5> self(this);
    // Counted from the push, the telescope beam is gone at 1 + 0.4 = 1.4 s. Then the mirror's
    // particles stop, its beam waits 1 s and takes 0.7 s to go, and the painting's particles stop
    // at 3.1 s. Without a mirror beam they stop at 1.4 s.
    auto mirrorGoes = [self] {
        Level5* level = self.get();
        if (!level)
            return;
        StopParticles(level->mirrorParticles.get());
        auto sparksStop = [self] {
            if (Level5* l = self.get())
                StopParticles(l->paintingParticles.get());
        };
        engine::LineRenderer* ray = level->mirrorRay.get();
        if (!ray) {
            sparksStop();
            return;
        }
        TweenRayPoint(ray, 0, Z, 0, MIRROR_RAY_MAX, MIRROR_RAY_FADE_TIME)
            .SetDelay(MIRROR_RAY_FADE_DELAY)
            .OnComplete(sparksStop);
    };
    if (engine::LineRenderer* ray = telescopeRay.get())
        TweenRayPoint(ray, 0, Z, RayPoint(ray, 0, Z), TelescopeRayLength(), TELESCOPE_RAY_FADE_TIME)
            .SetDelay(TELESCOPE_RAY_FADE_DELAY)
            .OnComplete(mirrorGoes);
    else
        Invoke("MirrorRayGoes", TELESCOPE_RAY_FADE_DELAY + TELESCOPE_RAY_FADE_TIME, mirrorGoes);
    EnableHint(GetView(COLORS_PUZZLE_VIEW), true);
}

// ---- the ladder ------------------------------------------------------------------------------

void Level5::PlaceLadder() {
    PlayGameSound("Fabric3", 1, true);
    // The ladder's spot has done its work and gives way to the exit, which Init had switched off.
    EnableInteractable(LADDER, false);
    EnableInteractable(EXIT, true);
    OpenMainCamera(false);
    HintOn(bedTopPillow.get());
    HintOn(safeGlimpse.get());
}

// ---- the safe --------------------------------------------------------------------------------

void Level5::OpenSafe() {
    OpenView(PAINTING_VIEW, false);
    // The safe's tap target stays off while the bars and the door move; SafeDoorOpen enables it
    // again.
    if (BaseComponent* touch = safeTouch.get()) {
        touch->Enable(false, true);
        HintOn(touch, false);
    }
    float delay = SAFE_BARS_DELAY;
    for (auto& bar : safeBars)
        if (engine::GameObject* b = bar.get()) {
            engine::Vec3 scale = b->transform()->localScale();
            scale.z = SAFE_BARS_Z;
            engine::Tween::Scale(b->transform(), scale, SAFE_BARS_TIME)
                .SetDelay(delay)
                .SetEase(engine::Ease::OutCirc)
                .OnStart([] { PlayGameSound("metalCling", 0.6f, true); });
        }
    engine::GameObject* door = safeDoor.get();
    if (!door) {
        // Waits 1 + 2 = 3 s, the time at which the door's tween would have ended.
        Invoke("SafeDoorOpen", STORY_STEP_DELAY + SAFE_DOOR_TIME, [this] { SafeDoorOpen(); });
        return;
    }
    engine::Ref<Level5> self(this);
    engine::Tween::RotateLocalEuler(door->transform(), {0, 0, 90}, SAFE_DOOR_TIME)
        .SetDelay(STORY_STEP_DELAY)
        .SetEase(engine::Ease::OutBack)
        .OnStart([] { PlayGameSound("metalDoorOpen", 1, false); })
        .OnComplete([self] {
            if (Level5* level = self.get())
                level->SafeDoorOpen();
        });
}

void Level5::SafeDoorOpen() {
    // From now on the safe's tap target opens the inside view. The change comes before Enable, so
    // the first tap already leads there.
    if (auto* touch = dynamic_cast<Touchable*>(safeTouch.get())) {
        touch->touchableType = Touchable::TouchableType::OpenView;
        touch->viewId = SAFE_INSIDE_VIEW;
    }
    for (BaseComponent* found : {safeTouch.get(), goldBarTouch.get()})
        if (found) {
            found->Enable(true, true);
            HintOn(found);
        }
    EnableHint(GetView(SYMBOLS_VIEW), true);
    HintOn(paper1.get());
}

// ---- the desk --------------------------------------------------------------------------------

void Level5::OpenDeskDoors() {
    PlayGameSound("ReleaseSlider", 1, true);
    // The symbol rows become children of their doors before the doors move, so they slide along
    // with them.
    for (engine::GameObject* row : {leftSymbols1.get(), leftSymbols2.get()})
        if (row && leftDeskDoor)
            row->transform()->SetParent(leftDeskDoor->transform(), true);
    for (engine::GameObject* row : {rightSymbols1.get(), rightSymbols2.get()})
        if (row && rightDeskDoor)
            row->transform()->SetParent(rightDeskDoor->transform(), true);
    HintOn(paper1.get(), false);
    if (engine::GameObject* left = leftDeskDoor.get())
        engine::Tween::MoveLocalY(left->transform(), LEFT_DESK_DOOR_Y, DESK_DOOR_TIME)
            .SetEase(engine::Ease::OutBack);
    // This hangs on the right door alone; the left one takes the same 0.5 s, so both have stopped
    // by then. With no right door the unlocking comes at once.
    auto unlock = [self = engine::Ref<Level5>(this)] {
        Level5* level = self.get();
        if (!level)
            return;
        for (BaseComponent* door : {level->deskTopDoor.get(), level->deskBottomDoor.get()})
            if (door) {
                door->Enable(true, true);
                level->HintOn(door);
            }
    };
    if (engine::GameObject* right = rightDeskDoor.get())
        engine::Tween::MoveLocalY(right->transform(), RIGHT_DESK_DOOR_Y, DESK_DOOR_TIME)
            .SetEase(engine::Ease::OutBack)
            .OnComplete(unlock);
    else
        unlock();
}

// ---- the painting's doors --------------------------------------------------------------------

void Level5::OpenPaintingDoors() {
    OpenView(PICTURE_VIEW, false);
    for (size_t i = 0; i < gears.size(); ++i) {
        engine::GameObject* gear = gears[i].get();
        // Gears 0 to 2 go with the left door and those from 3 on with the right. They are attached
        // before the tweens start, so they travel with the doors.
        engine::GameObject* door = i < 3 ? leftDoor.get() : rightDoor.get();
        if (gear && door)
            gear->transform()->SetParent(door->transform(), true);
    }
    if (engine::GameObject* left = leftDoor.get())
        engine::Tween::MoveLocalY(left->transform(), LEFT_PAINTING_DOOR_Y, PAINTING_DOORS_TIME)
            .SetDelay(PAINTING_DOORS_DELAY)
            .SetEase(engine::Ease::OutBack)
            .OnStart([] { PlayGameSound("metalMechanicsm", 0.7f, true); });
    if (engine::GameObject* right = rightDoor.get())
        engine::Tween::MoveLocalY(right->transform(), RIGHT_PAINTING_DOOR_Y, PAINTING_DOORS_TIME)
            .SetDelay(PAINTING_DOORS_DELAY)
            .SetEase(engine::Ease::OutBack);
    if (BaseComponent* touch = colorPuzzleTouch.get()) {
        touch->Kill(true);
        // The tap target has just been killed, so the Ref is cleared and nothing later reaches for
        // it.
        colorPuzzleTouch.Reset();
    }
    // The doors move from 0.5 s to 1.8 s, so the bars and the drawer key are enabled while they
    // are still opening. Only the bars get a hint now; the key's hint waits for the ladder steps
    // pickup.
    Invoke("FreeTheBars", STORY_STEP_DELAY, [this] {
        for (BaseComponent* found : {woodBars.get(), drawerKey.get()})
            if (found)
                found->Enable(true, true);
        HintOn(woodBars.get());
    });
}

// projectorPut, rayStage_ and paintingPushed_ are not listed: Init sets the first, and the other
// two change only as the beam plays.
void Level5::Reflect(engine::FieldVisitor& v) {
    Level::Reflect(v);
    v.Field("bulbPut", bulbPut);
    v.Field("telescopePut", telescopePut);
    v.Field("mirrorPut", mirrorPut);
    v.Field("mirrorPlaceTarget", mirrorPlaceTarget);
    v.Field("telescopePlaceTarget", telescopePlaceTarget);
    v.Field("bulbPlaceTarget", bulbPlaceTarget);
    v.Field("ladderPlaceTarget", ladderPlaceTarget);
    v.Field("keyPlaceTarget", keyPlaceTarget);
    v.Field("bedTopPillow", bedTopPillow);
    v.Field("safeGlimpse", safeGlimpse);
    v.Field("safeTouch", safeTouch);
    v.Field("paper1", paper1);
    v.Field("hideMeObj", hideMeObj);
    v.Field("levelPointLights", levelPointLights);
    v.Field("mirrorShadow", mirrorShadow);
    v.Field("elevator", elevator);
    v.Field("safeBars", safeBars);
    v.Field("safeDoor", safeDoor);
    v.Field("leftDeskDoor", leftDeskDoor);
    v.Field("leftSymbols1", leftSymbols1);
    v.Field("leftSymbols2", leftSymbols2);
    v.Field("rightDeskDoor", rightDeskDoor);
    v.Field("rightSymbols1", rightSymbols1);
    v.Field("rightSymbols2", rightSymbols2);
    v.Field("bulbRay", bulbRay);
    v.Field("bulbLight", bulbLight);
    v.Field("projectorRay", projectorRay);
    v.Field("bulb", bulb);
    v.Field("projector", projector);
    v.Field("telescope", telescope);
    v.Field("mirror", mirror);
    v.Field("vario0", vario0);
    v.Field("vario1", vario1);
    v.Field("vario2", vario2);
    v.Field("vario3", vario3);
    v.Field("rightDoor", rightDoor);
    v.Field("leftDoor", leftDoor);
    v.Field("gears", gears);
    v.Field("chairParticles", chairParticles);
    v.Field("mirrorParticles", mirrorParticles);
    v.Field("paintingParticles", paintingParticles);
    v.Field("telescopeRay", telescopeRay);
    v.Field("mirrorRay", mirrorRay);
    v.Field("deskTopDoor", deskTopDoor);
    v.Field("deskBottomDoor", deskBottomDoor);
    v.Field("woodBars", woodBars);
    v.Field("drawerKey", drawerKey);
    v.Field("goldBarTouch", goldBarTouch);
    v.Field("colorPuzzleTouch", colorPuzzleTouch);
}
