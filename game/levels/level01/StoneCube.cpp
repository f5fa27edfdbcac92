/*
 * Turns a stone cube a quarter turn per press and keeps its material in step with its state. A
 * press goes to turns_, which is built on state and busy. When the turn settles, the cube
 * recolours itself and then reports to its puzzle, if it has one.
 */
#include "game/levels/level01/StoneCube.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/components/GameSound.h"
#include "game/components/PointerOverUi.h"
#include "game/components/Puzzle.h"

StoneCube::StoneCube()
    : turns_(state, busy,
             {.count = TURNS,
              .turnTime = TURN_TIME,
              .ease = engine::Ease::OutBack,
              .pose = {.step = {0, 0, QUARTER_TURN}}}) {
    // The colour changes first, so the cube already shows its result when the puzzle hears of the
    // turn.
    turns_.onSettled = [this] {
        SetColour();
        if (Puzzle* owner = puzzle.get())
            owner->OnUpdate(this);
    };
}

void StoneCube::Awake() {
    // A cube its puzzle has already set up (the level can start before the cubes wake) keeps the
    // colour of its start turn.
    if (puzzle) {
        SetColour();
        return;
    }
    // With no puzzle set, the cube takes the normal material even at state 0.
    if (auto* renderer = gameObject()->GetComponent<engine::MeshRenderer>();
        renderer && !normalStateMat.empty())
        renderer->SetMaterial(normalStateMat);
}

void StoneCube::SetColour() {
    auto* renderer = gameObject()->GetComponent<engine::MeshRenderer>();
    // With alternativeState 2, states 0 and 2 take the correct material and 1 and 3 the normal
    // one.
    const std::string& material = IsCorrect() ? correctStateMat : normalStateMat;
    if (renderer && !material.empty())
        renderer->SetMaterial(material);
}

void StoneCube::OnColliderDown() {
    if (busy || IsPointerOverUi())
        return;
    PlayGameSound("ClickDistinct", 0.6f, true);
    turns_.Press(transform());
}

void StoneCube::Reflect(engine::FieldVisitor& v) {
    v.Field("state", state);
    v.Field("alternativeState", alternativeState);
    v.Field("normalStateMat", normalStateMat);
    v.Field("correctStateMat", correctStateMat);
}
