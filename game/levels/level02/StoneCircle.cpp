#include "game/levels/level02/StoneCircle.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/components/GameSound.h"
#include "game/components/PointerOverUi.h"
#include "game/levels/level02/PuzzleCircleView.h"

engine::Vec3 StoneCircle::Pose(int turns) const {
    return restRotation + engine::Vec3(0, 0, QUARTER_TURN * static_cast<float>(turns));
}

void StoneCircle::ShowState() {
    transform()->SetLocalEulerAngles(Pose(state));
}

void StoneCircle::OnColliderDown() {
    PuzzleCircleView* owner = puzzle.get();
    if (!owner || owner->busy || IsPointerOverUi())
        return;
    PlayGameSound("concreteMove2", 0.5f, true);
    Advance();
    for (auto& ring : connected)
        if (StoneCircle* geared = ring.get())
            geared->Advance();
}

void StoneCircle::Advance() {
    ++state;
    Turn();
}

void StoneCircle::Turn() {
    if (PuzzleCircleView* owner = puzzle.get())
        owner->busy = true;
    // A newer turn (a skip) replaces one still running, so the two never fight over the ring.
    turn_.Kill();
    turn_ = engine::Tween::RotateLocalEuler(transform(), Pose(state), TURN_TIME)
                .SetEase(engine::Ease::OutCirc)
                .OnComplete([this] {
                    if (state == TURNS) {
                        state = 0;
                        ShowState();
                    }
                    PuzzleCircleView* owner = puzzle.get();
                    if (!owner)
                        return;
                    owner->busy = false;
                    owner->OnUpdate(this);
                });
}

void StoneCircle::Reflect(engine::FieldVisitor& v) {
    v.Field("state", state);
    v.Field("connected", connected);
    v.Field("restRotation", restRotation);
}
