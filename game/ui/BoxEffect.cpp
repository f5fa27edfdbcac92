/*
 * Animates a panel's box open and shut with tweens and tells its parent when each has finished.
 * Init records the open layout that Show later grows back to, so it has to run before the first
 * Show. Show leads to Shown and Hide to Hidden, each reached from a tween's completion or, when
 * that part is absent, from a timed call. The shown and hiding flags decide whether a new Hide is
 * accepted.
 */
#include "game/ui/BoxEffect.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/Sounds.h"
#include "game/core/EventManager.h"
#include "game/ui/IEffectParent.h"
#include "game/ui/PartBinder.h"

using engine::Ease;
namespace Tween = engine::Tween;
using engine::Vec2;
using engine::Vec3;

namespace {
// SPEED is a duration, so each hiding step takes 0.15 s. The rules meet at 0.2 + 0.15 = 0.35 s,
// just as the shrink begins, and the hide ends at 0.5 s.
constexpr float kHideSpeed = 0.5f * BoxEffect::SPEED;
constexpr float kHideMoveDelay = 0.2f;
constexpr float kHideShrinkDelay = 0.35f;

void KillTweensOn(const engine::Component* part) {
    if (part)
        Tween::KillTweensOf(part->gameObject());
}
} // namespace

void BoxEffect::Init() {
    // A second run would record the collapsed mask height of 0 as the open size.
    if (inited_)
        return;
    inited_ = true;
    BindPartsByName(*this);
    if (mask) {
        maskSize = mask->size();
        SetMaskHeight(0);
    }
    if (topLine)
        linePosition = topLine->transform()->localPosition().y;
    if (bottomLine)
        bottomLinePosition = bottomLine->transform()->localPosition().y;
    if (topOuterLine)
        lineOuterPosition = topOuterLine->transform()->localPosition().y;
}

// Keeps the raw pointer for the calls and, when the parent is also a component, a Ref that
// parent() checks before handing the pointer out. A parent of another kind must outlive the box.
void BoxEffect::SetParent(IEffectParent* parent) {
    parent_ = parent;
    auto* component = dynamic_cast<engine::Component*>(parent);
    parentComponent_.Reset(component);
    parentIsComponent_ = component != nullptr;
}

IEffectParent* BoxEffect::parent() const {
    if (parentIsComponent_ && !parentComponent_)
        return nullptr;
    return parent_;
}

// Needs a mask; callers check for one first.
void BoxEffect::SetMaskHeight(float height) {
    mask->SetSize(Vec2(maskSize.x, height));
}

void BoxEffect::KillFrameTweens() {
    Tween::KillTweensOf(gameObject());
    KillTweensOn(mask.get());
    for (const auto* line : {topLine.get(), bottomLine.get()})
        if (line)
            Tween::KillTweensOf(line);
}

void BoxEffect::KillTweens() {
    KillFrameTweens();
    KillTweensOn(topOuterLine.get());
    KillTweensOn(bottomOuterLine.get());
}

void BoxEffect::Show(float delay, float speedMultiplier) {
    // A hide still running would collapse the new box when its tweens end.
    KillTweens();
    hiding = false;
    shown = false;
    // For delay 0 and multiplier 1 the rules grow from 0.2 to 0.5 s, then part while the mask
    // opens until 0.8 s. A larger multiplier lengthens each step, so the reveal is slower.
    const float step = SPEED * speedMultiplier;
    const float growDelay = DELAY + delay;
    const float openDelay = DELAY + step + delay;
    for (auto* line : {topLine.get(), bottomLine.get()}) {
        if (!line)
            continue;
        engine::Transform* t = line->transform();
        t->SetLocalPosition(Vec3(t->localPosition().x, 0, 0));
        t->SetLocalScale(Vec3(0, 1, 1));
        Tween::Scale(t, Vec3(1, 1, 1), step).SetEase(Ease::OutCubic).SetDelay(growDelay);
    }
    if (topLine)
        Tween::MoveLocalY(topLine->transform(), linePosition, step)
            .SetEase(Ease::OutCubic)
            .SetDelay(openDelay);
    if (bottomLine)
        Tween::MoveLocalY(bottomLine->transform(), bottomLinePosition, step)
            .SetEase(Ease::OutCubic)
            .SetDelay(openDelay);
    // The mask's completion marks the box as shown; without a mask, a timed call fires at the same
    // moment.
    if (mask) {
        SetMaskHeight(0);
        engine::RectTransform* m = mask.get();
        Tween::To<Vec2>(
            m, [m] { return m->size(); }, [m](Vec2 size) { m->SetSize(size); }, maskSize, step)
            .SetEase(Ease::OutCubic)
            .SetDelay(openDelay)
            .OnComplete([this] { Shown(); });
    } else {
        Tween::DelayedCall(this, openDelay + step, [this] { Shown(); });
    }
    if (!HasOuterLines())
        return;
    engine::Image* top = topOuterLine.get();
    engine::Image* bottom = bottomOuterLine.get();
    top->SetAlpha(0);
    bottom->SetAlpha(0);
    // The outer rules mirror each other: with lineOuterPosition 100 they start at 120 and -120 and
    // settle at 100 and -100.
    top->transform()->SetLocalPosition(Vec3(0, lineOuterPosition + LINE_OFFSET, 0));
    bottom->transform()->SetLocalPosition(Vec3(0, -lineOuterPosition - LINE_OFFSET, 0));
    const float drift = 2 * step;
    Tween::MoveLocalY(top->transform(), lineOuterPosition, drift).SetDelay(growDelay + drift);
    Tween::MoveLocalY(bottom->transform(), -lineOuterPosition, drift).SetDelay(growDelay + drift);
    // One tween fades both rules, copying the top one's colour to the bottom one; at value 0.5 the
    // alpha is 0.22.
    Tween::FromTo<float>(
        this,
        [top, bottom](float value) {
            engine::Vec4 colour = top->color;
            colour.w = BASE_LINE_ALPHA * value;
            top->color = colour;
            bottom->color = colour;
        },
        0.f, 1.f, drift)
        .SetDelay(openDelay);
}

bool BoxEffect::Hide(bool waitForShow) {
    // A repeat call during a hide is refused, so the running tweens carry on and the parent is
    // told once.
    if ((waitForShow && !shown) || hiding)
        return false;
    hiding = true;
    // The outer rules finish their drift: a hide leaves them alone.
    KillFrameTweens();
    for (auto* line : {topLine.get(), bottomLine.get()})
        if (line)
            Tween::MoveLocalY(line->transform(), 0, kHideSpeed)
                .SetEase(Ease::OutCubic)
                .SetDelay(kHideMoveDelay);
    // The getter makes the mask close from its current height, so a hide can interrupt a reveal
    // without a jump.
    if (mask) {
        engine::RectTransform* m = mask.get();
        Tween::To<Vec2>(
            m, [m] { return m->size(); }, [m](Vec2 size) { m->SetSize(size); }, Vec2(maskSize.x, 0),
            kHideSpeed)
            .SetEase(Ease::OutCubic)
            .SetDelay(kHideMoveDelay);
    }
    if (bottomLine)
        Tween::Scale(bottomLine->transform(), Vec3(0, 1, 1), kHideSpeed)
            .SetEase(Ease::OutCubic)
            .SetDelay(kHideShrinkDelay);
    if (topLine)
        Tween::Scale(topLine->transform(), Vec3(0, 1, 1), kHideSpeed)
            .SetEase(Ease::OutCubic)
            .SetDelay(kHideShrinkDelay)
            .OnComplete([this] { Hidden(); });
    else
        Tween::DelayedCall(this, kHideShrinkDelay + kHideSpeed, [this] { Hidden(); });
    return true;
}

void BoxEffect::Stop() {
    KillTweens();
    hiding = false;
    shown = false;
}

void BoxEffect::Shown() {
    // Set before the callback, or a Hide(true) made from EffectShown would be refused.
    shown = true;
    if (IEffectParent* p = parent())
        p->EffectShown();
}

void BoxEffect::Hidden() {
    shown = false;
    hiding = false;
    if (IEffectParent* p = parent())
        p->EffectHidden();
}

// Does not test tapEnabled itself; receivesPointerEvents is what keeps pointer clicks away.
void BoxEffect::Tapped(const engine::PointerEventData&) {
    EventManager::FireSystemEvent(EventManager::SystemEventType::BoxTapped,
                                  static_cast<engine::Object*>(this));
    if (Sounds* sounds = Sounds::instance.get())
        sounds->Play("Click", 0.8f, true);
}

void BoxEffect::Reflect(engine::FieldVisitor& v) {
    v.Field("bottomLine", bottomLine);
    v.Field("topLine", topLine);
    v.Field("bottomOuterLine", bottomOuterLine);
    v.Field("topOuterLine", topOuterLine);
    v.Field("mask", mask);
    v.Field("tapEnabled", tapEnabled);
}
