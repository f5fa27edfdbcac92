/*
 * Fills a box with a memory's pictures and text, shows it through a BoxEffect, and on closing
 * hands the background picture to the HUD. Init records the picture's parent and position, because
 * the picture leaves the box after Hide and the next Show has to fetch it back. The shown flag
 * tells EffectHidden whether the box may be switched off.
 */
#include "game/memories/GlimpseBox.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameServices.h"
#include "game/ui/BoxEffect.h"
#include "game/ui/PartBinder.h"
#include "game/world/ILevelHud.h"

void GlimpseBox::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v.Field("glimpse", glimpse);
    v.Field("memoryObject", memoryObject);
    v.Field("textfield", textfield);
    v.Field("effect", effect);
    v.Field("tapper", tapper);
}

void GlimpseBox::Init() {
    BindPartsByName(*this);
    if (auto* picture = glimpse.get()) {
        // Taken while the picture is still in its place; ReturnPicture restores exactly this
        // position under this parent.
        glimpseInitialPos = picture->transform()->localPosition();
        glimpseParent_ = picture->transform()->parent();
    }
    if (auto* box = effect.get()) {
        box->SetParent(this);
        box->Init();
    }
    if (auto* button = tapper ? tapper->GetComponent<engine::Button>() : nullptr)
        button->onClick.AddListener([this] { Hide(); });
}

void GlimpseBox::Show(const std::string& background, const std::string& item, const std::string& text,
                      float delay) {
    // A second Show while the box is open is dropped: the first memory stays on display.
    if (shown)
        return;
    shown = true;
    ReturnPicture();
    if (auto* t = textfield.get())
        t->text = text;
    if (auto* picture = glimpse.get())
        picture->sprite = background;
    if (auto* picture = memoryObject.get())
        picture->sprite = item;
    gameObject()->SetActive(true);
    if (auto* box = effect.get())
        box->Show(delay, 1);
}

// The running tweens are finished first, because their end values would otherwise overwrite the
// reset. Position and scale are local, so they are set after the parent is back.
void GlimpseBox::ReturnPicture() {
    auto* picture = glimpse.get();
    if (!picture)
        return;
    engine::Transform* t = picture->transform();
    // The previous memory may still be on its way to the counter: land it at once, so that it
    // is counted and the picture is free again.
    engine::Tween::KillTweensOf(t, true);
    picture->gameObject()->SetActive(true);
    if (auto* parent = glimpseParent_.get())
        t->SetParent(parent, false);
    t->SetLocalPosition(glimpseInitialPos);
    t->SetLocalScale(engine::Vec3(1));
}

void GlimpseBox::Hide() {
    auto* box = effect.get();
    // The effect has its own shown flag, and both must be set. After the first accepted call this
    // box's flag is false, so a repeated tap cannot complete the same collection twice.
    if (!shown || !box || !box->shown)
        return;
    box->Hide(true);
    shown = false;
    if (auto* hud = Services().hud.get())
        hud->CompleteCollection(glimpse ? glimpse->gameObject() : nullptr);
}

void GlimpseBox::EffectHidden() {
    // A Show since this hide started owns the box now.
    if (shown)
        return;
    gameObject()->SetActive(false);
}
