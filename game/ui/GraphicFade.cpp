/*
 * Tweens a graphic's alpha through a getter and setter that share a Ref, so a step after the
 * graphic has gone reads 0 and writes nothing.
 */
#include "game/ui/GraphicFade.h"

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

engine::TweenHandle FadeGraphic(engine::Graphic* graphic, float to, float duration) {
    if (!graphic)
        return {};
    engine::Ref<engine::Graphic> target(graphic);
    return engine::Tween::To<float>(
        graphic, [target] { return target ? target->alpha() : 0.0f; },
        [target](float a) {
            if (target)
                target->SetAlpha(a);
        },
        to, duration);
}
