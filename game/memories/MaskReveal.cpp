/*
 * Animates a mask between its full size and zero width, so its content is uncovered or covered
 * sideways. Open activates the mask before growing it, and Close deactivates it after shrinking
 * it. Both go through ResizeTo and share one tween handle, so the newest call replaces the one
 * still running.
 */
#include "game/memories/MaskReveal.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

void MaskReveal::Open(engine::GameObject* mask, const engine::Object* owner, engine::Vec2 size, bool instant,
                      float delay) {
    if (mask)
        mask->SetActive(true);
    ResizeTo(mask, owner, size, instant, delay, engine::Ease::OutCubic);
}

void MaskReveal::Close(engine::GameObject* mask, const engine::Object* owner, float height, bool instant,
                       float delay) {
    ResizeTo(mask, owner, {0, height}, instant, delay, engine::Ease::InCubic);
    // A closed area shows nothing; switching it off also keeps a tilted area (whose clip is the
    // bounding box of its corners) from letting a sliver through.
    engine::Ref<engine::GameObject> area(mask);
    // Captures a Ref instead of the raw pointer, because the mask may be destroyed before the
    // tween completes.
    auto switchOff = [area] {
        if (area)
            area->SetActive(false);
    };
    if (instant)
        switchOff();
    else
        tween_.OnComplete(switchOff);
}

void MaskReveal::ResizeTo(engine::GameObject* mask, const engine::Object* owner, engine::Vec2 size,
                          bool instant, float delay, engine::Ease ease) {
    auto* rect = mask ? engine::RectTransform::From(mask->transform()) : nullptr;
    if (!rect)
        return;
    // Stops the earlier tween, so an opening and a closing never fight over the size.
    tween_.Kill();
    if (instant) {
        rect->SetSizeDelta(size);
        return;
    }
    engine::Ref<engine::RectTransform> target(rect);
    // The start value is read from the mask itself: a close begun at width 120 of 300 shrinks from
    // 120.
    tween_ = engine::Tween::To<engine::Vec2>(
                 owner, [target] { return target ? target->sizeDelta() : engine::Vec2(0); },
                 [target](engine::Vec2 s) {
                     if (target)
                         target->SetSizeDelta(s);
                 },
                 size, speed)
                 .SetEase(ease)
                 .SetDelay(delay);
}
