/*
 * Holds one fuse's state and look, while the panel decides what a press means. A press that the
 * panel accepts goes to its OnUpdate, which calls back into Toggle, SetMaterial and Activate. The
 * panel must have set main first, or presses are ignored. Blinking is a chain of tweens on the
 * material's colour, and defaultColour is what it returns to.
 */
#include "game/levels/level04/Fuse.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/components/GameSound.h"
#include "game/components/PointerOverUi.h"
#include "game/levels/level04/ElectricPuzzleView.h"
#include "game/levels/level04/FuseConnection.h"

void Fuse::Awake() {
    if (!color)
        color = gameObject()->GetComponent<engine::MeshRenderer>();
    if (engine::MeshRenderer* renderer = color.get())
        defaultColour = renderer->material.colour;
}

bool Fuse::Blocked(Side side) const {
    switch (side) {
    case Left:
        return skipLeftNeighbour;
    case Right:
        return skipRightNeighbour;
    case Top:
        return skipTopNeighbour;
    case Bottom:
        return skipBottomNeighbour;
    }
    // A value outside the four sides counts as a wall, so no neighbour is found there.
    return true;
}

FuseConnection* Fuse::Wire(Side side) const {
    const auto index = static_cast<size_t>(side);
    // The wires list is ordered by the values of Side. A list that is too short simply has no wire
    // on that side.
    return index < wires.size() ? wires[index].get() : nullptr;
}

void Fuse::OnColliderDown() {
    ElectricPuzzleView* panel = main.get();
    if (!panel || IsPointerOverUi() || !panel->IsPressable(*this))
        return;
    PlayGameSound("lampClick", 0.1f, true);
    panel->OnUpdate(this);
}

void Fuse::Toggle() {
    if (engine::GameObject* lever = fuseSwitch.get()) {
        engine::Vec3 angles = lever->transform()->localEulerAngles();
        // The direction flips with each toggle, so the lever swings between the same angle on
        // either side of zero. The toggled flag changes at once, without waiting for the tween,
        // because PressSwitch reads it right after the call.
        angles.x = static_cast<float>(direction) * LEVER_ANGLE;
        engine::Tween::RotateLocalEuler(lever->transform(), angles, LEVER_TIME);
    }
    toggled = !toggled;
    direction = -direction;
}

void Fuse::SetMaterial(const std::string& name) {
    if (engine::MeshRenderer* renderer = color.get(); renderer && !name.empty()) {
        renderer->SetMaterial(name);
        // The resting colour must follow the new material, or the end of a later blink would bring
        // back the old one's colour.
        defaultColour = renderer->material.colour;
    }
}

void Fuse::Activate(bool flag) {
    activated = flag;
    const ElectricPuzzleView* panel = main.get();
    if (!flag || (panel && panel->isComplete)) {
        StopBlinking();
        return;
    }
    // Offering a fuse that already blinks leaves the running tween alone instead of starting a
    // second one on the same colour.
    if (!blink_.IsActive())
        BlinkTo(true);
}

void Fuse::BlinkTo(bool first) {
    engine::MeshRenderer* renderer = color.get();
    if (!renderer)
        return;
    // Each finished leg starts the next towards the other colour, so one full blink takes twice
    // BLINK_TIME. blink_ holds the current leg, and killing it ends the chain.
    blink_ = engine::Tween::To<engine::Vec4>(
                 renderer, [renderer] { return renderer->material.colour; },
                 [renderer](engine::Vec4 c) { renderer->material.colour = c; },
                 first ? blinkColour1 : blinkColour2, BLINK_TIME)
                 .SetEase(engine::Ease::InCubic)
                 .OnComplete([this, first] { BlinkTo(!first); });
}

void Fuse::StopBlinking() {
    // Only a blink in progress has a colour to restore: a fuse that has just taken the path's
    // finished material keeps it.
    if (!blink_.IsActive())
        return;
    blink_.Kill();
    if (engine::MeshRenderer* renderer = color.get())
        renderer->material.colour = defaultColour;
}

void Fuse::Reflect(engine::FieldVisitor& v) {
    v.Field("skipLeftNeighbour", skipLeftNeighbour);
    v.Field("skipRightNeighbour", skipRightNeighbour);
    v.Field("skipTopNeighbour", skipTopNeighbour);
    v.Field("skipBottomNeighbour", skipBottomNeighbour);
    v.Field("color", color);
    v.Field("wires", wires);
    v.Field("fuseSwitch", fuseSwitch);
    v.Field("blinkColour1", blinkColour1);
    v.Field("blinkColour2", blinkColour2);
}
