/*
 * Pulses by chaining two scale tweens, each started from the completion callback of the other. The
 * active flag is read only when a shrink ends, so a cleared flag lets the current pulse run out.
 */
#include "game/hints/AttractAttention.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

void AttractAttention::Init() {
    // Attract gets here only once, because a scale read during a pulse would make the enlarged
    // size the resting one.
    restScale_ = transform()->localScale();
    initialised_ = true;
}

void AttractAttention::Attract() {
    if (!initialised_)
        Init();
    active = true;
    // A pulse still under way carries on into the next one: a second chain would fight it.
    if (!pulse_.IsActive())
        ZoomIn();
}

void AttractAttention::Stop() {
    active = false;
}

void AttractAttention::ZoomIn() {
    // The target is one number built from the resting x: 1.2 times a rest of 0.5 gives 0.6.
    pulse_ = engine::Tween::Scale(transform(), scale * restScale_.x, scaleSpeed)
                 .SetEase(engine::Ease::OutCubic)
                 .OnComplete([this] { ZoomOut(); });
}

void AttractAttention::ZoomOut() {
    pulse_ = engine::Tween::Scale(transform(), restScale_, scaleSpeed)
                 .SetEase(engine::Ease::InCubic)
                 .OnComplete([this] {
                     if (active)
                         ZoomIn();
                 });
}

void AttractAttention::OnDisable() {
    if (!active)
        return;
    active = false;
    // The tween goes first, so that it cannot write over the restored scale.
    pulse_.Kill();
    transform()->SetLocalScale(restScale_);
}

void AttractAttention::Reflect(engine::FieldVisitor& v) {
    v.Field("scale", scale);
    v.Field("scaleSpeed", scaleSpeed);
}
