/*
 * Wires one strip to a CyclicCounter, which works on this object's own state and busy fields. A
 * press or a Move starts a turn, and once it settles the desk is told to check its combination.
 */
#include "game/levels/level05/Symbols.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "game/components/GameSound.h"
#include "game/components/PointerOverUi.h"
#include "game/components/Puzzle.h"

Symbols::Symbols()
    : steps_(state, busy,
             {.count = POSITIONS,
              .turnTime = MOVE_TIME,
              .ease = engine::Ease::OutBack,
              .pose = {.channel = CyclicPose::Channel::LocalPosition, .step = {0, STEP, 0}}}) {
    // Reporting on settling, not on the press, means the desk judges a strip that has come to
    // rest. main stays empty until the desk's Init sets it.
    steps_.onSettled = [this] {
        if (Puzzle* desk = main.get())
            desk->OnUpdate(this);
    };
}

engine::Transform* Symbols::Strip() const {
    return symbols ? symbols->transform() : transform();
}

void Symbols::Awake() {
    startPosition = Strip()->localPosition();
    // The poses are measured from this origin, so it must be set before the first turn.
    steps_.settings.pose.origin = startPosition;
}

void Symbols::Move() {
    steps_.Turn(Strip());
}

void Symbols::OnColliderDown() {
    if (busy || IsPointerOverUi())
        return;
    // The click is heard only when the counter accepts the press.
    if (steps_.Press(Strip()))
        PlayGameSound("ClickDistinct", 0.5f, true);
}

void Symbols::Reflect(engine::FieldVisitor& v) {
    v.Field("symbols", symbols);
    v.Field("state", state);
}
