/*
 * Watches the painting's slider each frame and, once it is practically at its end, locks it there
 * and hands touch and hint over to the safe.
 */
#include "game/levels/level05/PaintingView.h"

#include "engine/assets/FieldVisitor.h"
#include "game/components/Slider.h"
#include "game/world/Level.h"

void PaintingView::Update() {
    // A slider that is off is skipped, so the hand-over isn't repeated each frame. The threshold
    // leaves a little slack: 0.98 still waits, 0.99 is enough.
    Slider* slide = painting.get();
    if (!slide || !slide->isEnabled || slide->progress < PAINTING_THRESHHOLD)
        return;
    slide->Enable(false, true);
    Level* owner = level.get();
    if (owner)
        owner->EnableHint(slide, false);
    if (BaseComponent* safe = safeTouch.get()) {
        safe->Enable(true, true);
        if (owner)
            owner->EnableHint(safe, true);
    }
}

void PaintingView::Reflect(engine::FieldVisitor& v) {
    View::Reflect(v);
    v.Field("painting", painting);
    v.Field("safeTouch", safeTouch);
}
