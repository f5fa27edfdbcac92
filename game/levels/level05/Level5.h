/*
 * Declares the controller that ties the room's views, puzzles and scene objects together. Input
 * arrives through two overrides, one for component events and one for puzzle events, and private
 * steps do the work, such as placing a piece or opening a door. The beam is the central shared
 * state: four flags record which pieces are in place, UpdateRay works out from them how far the
 * light gets, and the resulting stage can be read from outside but not set. Much of the rest is
 * references to scene objects, with the numbers and names used for them.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/world/Level.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
// A forward declaration is enough while only Refs name the type here; code that calls into a
// LineRenderer, or into a Slider below, must include its full header.
class LineRenderer;
}
class Slider;

// The room below the rooftop: a bulb's beam, bent by a projector, a telescope and a mirror, burns
// a chair and then pushes the painting out of the wall; a safe behind another painting, a desk of
// symbol strips and a gear board behind the pushed-out painting yield the parts of the ladder that
// opens the way out.
class Level5 : public Level {
public:
    // These numbers have gaps and follow no formula, so a new constant can't be derived from its
    // neighbours.
    static constexpr int PAINTING_VIEW = 4;
    static constexpr int SAFE_VIEW = 5;
    static constexpr int SAFE_INSIDE_VIEW = 6;
    static constexpr int SYMBOLS_VIEW = 8;
    static constexpr int COLORS_PUZZLE_VIEW = 11;
    static constexpr int PICTURE_VIEW = 14;
    static constexpr int TELESCOPE_CUT_SCENE = 15;
    static constexpr int FULL_LASER_CUT_SCENE = 17;
    // This second series overlaps the first: 4 is both PAINTING and PAINTING_VIEW, and 14 both
    // PICTURE and PICTURE_VIEW. The number alone doesn't tell which is meant, so use the constant
    // of the right series.
    static constexpr int PAINTING = 4;
    static constexpr int LADDER = 12;
    static constexpr int PICTURE = 14;
    static constexpr int EXIT = 15;
    static constexpr const char* PAINTING_VIEW_TARGET = "PaintingViewTarget";
    static constexpr const char* BULB_TARGET = "bulbTarget";
    static constexpr const char* PROJECTOR_TARGET = "projectorTarget";
    static constexpr const char* TELESCOPE_TARGET = "telescopeTarget";
    static constexpr const char* MIRROR_TARGET = "mirrorTarget";
    static constexpr const char* LADDER_TARGET = "ladderTarget";
    // Mirror, telescope and bulb each have two names, one to pick the piece up and one for its
    // place: "bulb" here against "bulbTarget" above. The two differ only by a suffix and are easy
    // to swap by mistake.
    static constexpr const char* MIRROR_PICKUP_TARGET = "mirror";
    static constexpr const char* TELESCOPE_PICKUP_TARGET = "telescope";
    static constexpr const char* BULB_PICKUP_TARGET = "bulb";
    static constexpr const char* LADDER_STEPS_PICKUP_TARGET = "ladderBars";
    static constexpr const char* ROPE_PICKUP_TARGET = "rope";
    static constexpr const char* HOOKS_PICKUP_TARGET = "hooks";
    static constexpr const char* KEY_PICKUP_TARGET = "keyDrawer";
    static constexpr float MIRROR_RAY_MAX = 10;
    static constexpr float TELESCOPE_RAY_MAX = 2.11f;
    static constexpr float EXTRUSION_TIME = 1.5f;
    static constexpr float ELEVATOR_Y = 4.99f;

    // How far the beam has come; each stage plays once.
    enum class RayStage { Dark = 0, Bulb, Projector, Telescope, Full };

    // Four separate flags instead of one counter, so pieces put down in any order can be recorded.
    // They say what is in place, while rayStage_ says how far the beam has been played.
    bool bulbPut = false;
    bool projectorPut = false;
    bool telescopePut = false;
    bool mirrorPut = false;

    // These are references that can be empty, so take the pointer with get() and test it before
    // use, as the level's views do with theirs.
    engine::Ref<BaseComponent> mirrorPlaceTarget;
    engine::Ref<BaseComponent> telescopePlaceTarget;
    engine::Ref<BaseComponent> bulbPlaceTarget;
    engine::Ref<BaseComponent> ladderPlaceTarget;
    engine::Ref<BaseComponent> keyPlaceTarget;
    engine::Ref<BaseComponent> bedTopPillow;
    engine::Ref<BaseComponent> safeGlimpse;
    engine::Ref<BaseComponent> safeTouch;
    engine::Ref<Slider> paper1;

    engine::Ref<engine::GameObject> hideMeObj;
    std::vector<engine::Ref<engine::GameObject>> levelPointLights;
    engine::Ref<engine::GameObject> mirrorShadow;
    engine::Ref<engine::GameObject> elevator;
    std::vector<engine::Ref<engine::GameObject>> safeBars;
    engine::Ref<engine::GameObject> safeDoor;
    engine::Ref<engine::GameObject> leftDeskDoor;
    engine::Ref<engine::GameObject> leftSymbols1;
    engine::Ref<engine::GameObject> leftSymbols2;
    engine::Ref<engine::GameObject> rightDeskDoor;
    engine::Ref<engine::GameObject> rightSymbols1;
    engine::Ref<engine::GameObject> rightSymbols2;
    engine::Ref<engine::GameObject> bulbRay;
    engine::Ref<engine::GameObject> bulbLight;
    engine::Ref<engine::GameObject> projectorRay;
    engine::Ref<engine::GameObject> bulb;
    engine::Ref<engine::GameObject> projector;
    engine::Ref<engine::GameObject> telescope;
    engine::Ref<engine::GameObject> mirror;
    engine::Ref<engine::GameObject> vario0;
    engine::Ref<engine::GameObject> vario1;
    engine::Ref<engine::GameObject> vario2;
    engine::Ref<engine::GameObject> vario3;
    engine::Ref<engine::GameObject> rightDoor;
    engine::Ref<engine::GameObject> leftDoor;
    std::vector<engine::Ref<engine::GameObject>> gears;
    engine::Ref<engine::GameObject> chairParticles;
    engine::Ref<engine::GameObject> mirrorParticles;
    engine::Ref<engine::GameObject> paintingParticles;
    engine::Ref<engine::LineRenderer> telescopeRay;
    engine::Ref<engine::LineRenderer> mirrorRay;
    engine::Ref<BaseComponent> deskTopDoor;
    engine::Ref<BaseComponent> deskBottomDoor;
    engine::Ref<BaseComponent> woodBars;
    engine::Ref<BaseComponent> drawerKey;
    engine::Ref<BaseComponent> goldBarTouch;
    engine::Ref<BaseComponent> colorPuzzleTouch;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                               const ComponentEventValue& value) override;
    void HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, EventPayload data) override;
    ScriptIds NamedIds() const override;

    // Lights as much of the beam as the placed pieces carry, playing each new stage once.
    void UpdateRay();
    // Read-only from outside: the stage and the painting's state are changed only from within the
    // class.
    RayStage rayStage() const { return rayStage_; }
    bool paintingPushed() const { return paintingPushed_; }
    // The beams' lengths along their second point.
    float TelescopeRayLength() const;
    float MirrorRayLength() const;

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "Level5"; }

private:
    void PutBulb();
    void BulbIn();
    void PutProjector();
    void PutTelescope();
    void PutMirror();
    void PlaceLadder();
    void BurnChair();
    void RunFullBeam();
    void MirrorBeam();
    void PushPaintingOut();
    void OpenSafe();
    void SafeDoorOpen();
    void OpenDeskDoors();
    void OpenPaintingDoors();
    // Moves a piece to its place on the beam, then calls arrived.
    void Place(engine::GameObject* piece, const engine::Vec3& at, std::function<void()> arrived);
    // The callback is taken by value, so it can be kept until the growth ends, after the caller
    // has returned. Whatever it captures must still be valid by then.
    void GrowTelescopeRay(std::function<void()> full);
    void HintOn(BaseComponent* component, bool on = true);
    void Show(engine::GameObject* object, bool shown);
    void SetBulbMaterial(bool lit);

    // The stages are numbered upwards from Dark at 0 to Full at 4, so they can be compared in
    // order: Projector (2) comes before Telescope (3). Keep a new stage in its place along the
    // beam, or such comparisons change meaning.
    RayStage rayStage_ = RayStage::Dark;
    bool paintingPushed_ = false;
};
