/*
 * Turns a cube by quarter turns and tells its puzzle when it comes to rest. A press raises state
 * and calls Turn, which tweens to the new angle; the tween's end clears busy, wraps state, updates
 * the material and calls the puzzle's OnUpdate. StoneView sets state and calls Turn directly for
 * its fixed start and for a skip.
 */
#include "game/levels/level01/StoneCube.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/components/CurrentLevel.h"
#include "game/components/GameSound.h"
#include "game/components/Puzzle.h"

namespace {
engine::Vec3 Turned(int state) {
    return {0, 0, StoneCube::QUARTER_TURN * static_cast<float>(state)};
}
} // namespace

void StoneCube::Awake() {
    if (auto* renderer = gameObject()->GetComponent<engine::MeshRenderer>();
        renderer && !normalStateMat.empty())
        renderer->SetMaterial(normalStateMat);
}

void StoneCube::ShowState() {
    transform()->SetLocalEulerAngles(Turned(state));
}

void StoneCube::SetColour() {
    auto* renderer = gameObject()->GetComponent<engine::MeshRenderer>();
    const std::string& material = IsCorrect() ? correctStateMat : normalStateMat;
    if (renderer && !material.empty())
        renderer->SetMaterial(material);
}

void StoneCube::OnColliderDown() {
    if (busy || CurrentLevel::IsPointerOverUIObject())
        return;
    PlayGameSound("ClickDistinct", 0.6f, true);
    // From 3 the state goes to 4 for the length of the turn, so the tween runs on from 270 to 360
    // degrees instead of back to 0.
    ++state;
    Turn(0);
}

void StoneCube::Turn(float delay) {
    busy = true;
    // A newer turn (a skip) replaces one still running, so the two never fight over the cube.
    turn_.Kill();
    turn_ = engine::Tween::RotateLocalEuler(transform(), Turned(state), TURN_TIME)
                .SetEase(engine::Ease::OutBack)
                .SetDelay(delay)
                .OnComplete([this] {
                    // busy is cleared and a state of 4 wrapped to 0 first, because SetColour reads
                    // state and the puzzle's check reads both.
                    busy = false;
                    if (state == TURNS) {
                        state = 0;
                        ShowState();
                    }
                    SetColour();
                    if (Puzzle* owner = puzzle.get())
                        owner->OnUpdate(this);
                });
}

void StoneCube::Reflect(engine::FieldVisitor& v) {
    v.Field("state", state);
    v.Field("alternativeState", alternativeState);
    v.Field("normalStateMat", normalStateMat);
    v.Field("correctStateMat", correctStateMat);
}
