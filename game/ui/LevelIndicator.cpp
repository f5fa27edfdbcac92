/*
 * Pops three layers in at a given position with delayed scale tweens, and spins the front one each
 * frame while loading is set. Show ends the spin, straightens the front layer and runs
 * CancelEffect before it starts the tweens, so an entrance begins with the layers at scale zero.
 */
#include "game/ui/LevelIndicator.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "game/ui/PartBinder.h"

namespace {
constexpr float FRONT_STRETCH_TIME = 0.2f;
} // namespace

void LevelIndicator::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v.Field("back", back);
    v.Field("middle", middle);
    v.Field("front", front);
    v.Field("showTime", showTime);
}

void LevelIndicator::Awake() {
    BindPartsByName(*this);
}

void LevelIndicator::ShowAtPosition(const engine::Vec3& position) {
    targetPosition = position;
    Show();
}

void LevelIndicator::Show() {
    loading = false;
    if (auto* f = front.get())
        f->transform()->SetLocalEulerAngles({0, 0, 0});
    transform()->SetLocalPosition(targetPosition);
    CancelEffect();
    if (auto* b = back.get())
        engine::Tween::Scale(b->transform(), 1.0f, showTime).SetEase(engine::Ease::OutBack).SetDelay(0.3f);
    if (auto* m = middle.get())
        engine::Tween::Scale(m->transform(), 1.0f, showTime).SetEase(engine::Ease::OutBack).SetDelay(0.5f);
    if (auto* f = front.get()) {
        // The two tweens share one transform but do not overlap: the stretch runs from 0.5 to 0.7
        // seconds and the return to normal size from 1.0 to 1.2.
        engine::Tween::Scale(f->transform(), engine::Vec3(1, 5, 1), FRONT_STRETCH_TIME)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(0.5f);
        engine::Tween::Scale(f->transform(), 1.0f, FRONT_STRETCH_TIME)
            .SetEase(engine::Ease::InCubic)
            .SetDelay(1.0f);
    }
}

void LevelIndicator::CancelEffect() {
    for (auto* layer : {back.get(), middle.get(), front.get()}) {
        if (!layer)
            continue;
        // Killed before the reset, or a running tween would write its own scale over the zero.
        engine::Tween::KillTweensOf(layer->transform());
        layer->transform()->SetLocalScale(engine::Vec3(0));
    }
}

void LevelIndicator::Update() {
    if (!loading)
        return;
    if (auto* f = front.get())
        f->transform()->Rotate({0, 0, LOADING_SPIN * engine::Time::deltaTime()});
}
