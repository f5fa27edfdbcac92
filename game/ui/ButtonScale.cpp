/*
 * Tweens a button between its scene scale and a tiny one; the scene scale is recorded on the first
 * enable only, since later the button may be shrunk.
 */
#include "game/ui/ButtonScale.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

void ButtonScale::OnEnable() {
    if (recorded_)
        return;
    recorded_ = true;
    startScale = transform()->localScale();
}

void ButtonScale::Enable(bool flag) {
    tween_.Kill();
    tween_ = engine::Tween::Scale(transform(), flag ? startScale : HIDDEN_SCALE, SPEED)
                 .SetEase(flag ? engine::Ease::OutBack : engine::Ease::InBack);
}
