#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/ui/HudHintParts.h"

// The HUD arrow over the next thing to do.  It follows its target after every frame's updates,
// held inside the screen, so a target off screen (or behind the camera) is shown at the nearest
// screen edge in its direction.  The whole arrow stays on screen: where it would stick out over
// the top edge it turns round and points up at its target from below.
class HintArrow : public engine::Behaviour, public IHintArrow {
public:
    static constexpr engine::Vec3 HIDDEN_POSITION{-10000, -10000, 0};

    engine::Ref<engine::GameObject> target;
    bool targetIsUI = false;
    bool active = false;

    void Show(engine::GameObject* newTarget, bool isUI);
    void Hide() override;
    void Activate(bool flag) override;
    void PointAt(engine::GameObject* newTarget, bool isUI) override { Show(newTarget, isUI); }
    engine::GameObject* PointedAt(bool& isUI) const override {
        isUI = targetIsUI;
        return active ? target.get() : nullptr;
    }

    // Where the arrow goes for a scene point seen by the main camera, in screen pixels.
    static engine::Vec2 ScreenPlace(const engine::Vec3& world);

    void LateUpdate() override;
    const char* typeName() const override { return "HintArrow"; }

private:
    void Place();
    // The arrow's own size in pixels (zero for an arrow that is not a UI element).
    engine::Vec2 ScreenSize() const;
};
