/*
 * Handles the locked drawer in two taps. The first, on the key target, moves the key into the lock
 * and enables it for the second, which turns it, slides the drawer out and enables the hooks. The
 * steps follow each other through tween callbacks, which hold Refs and check them, since the view
 * or its objects may be gone by then.
 */
#include "game/levels/level05/DrawerView.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/components/BaseComponent.h"
#include "game/components/GameSound.h"

namespace {
constexpr float KEY_DELAY = 0.5f;
constexpr float MOVE_TIME = 0.7f;
constexpr float KEY_TURN = -270;
} // namespace

void DrawerView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                       const ComponentEventValue& value) {
    View::ReceiveComponentEvent(component, evt, value);
    if (!component || evt != BaseComponent::ComponentEventType::Action)
        return;
    if (component->componentId == KEY_TARGET)
        InsertKey();
    else if (component->componentId == KEY_USED)
        TurnKey();
}

void DrawerView::InsertKey() {
    BaseComponent* inserted = key.get();
    if (!inserted)
        return;
    inserted->gameObject()->SetActive(true);
    engine::Ref<BaseComponent> kept(inserted);
    // With the 0.5 s delay the key is in place and ready to tap after 1.2 s.
    engine::Tween::MoveLocalY(inserted->transform(), KEY_IN_Y, MOVE_TIME)
        .SetDelay(KEY_DELAY)
        .SetEase(engine::Ease::OutCubic)
        .OnStart([] { PlayGameSound("insertKey", 1, true); })
        .OnComplete([kept] {
            if (BaseComponent* k = kept.get())
                k->Enable(true, true);
        });
}

void DrawerView::TurnKey() {
    if (opened_)
        return;
    // Set before the animation, so another tap during it does nothing. drawerOpened is therefore
    // true from here on, about 1.4 s before the hooks can be taken.
    opened_ = true;
    PlayGameSound("unlockDoor", 1, true);
    PlayGameSound("drawer", 1, false);
    engine::Ref<DrawerView> self(this);
    auto slideOut = [self] {
        DrawerView* view = self.get();
        if (!view)
            return;
        auto freeHooks = [self] {
            if (DrawerView* v = self.get())
                if (BaseComponent* found = v->hooks.get())
                    found->Enable(true, true);
        };
        // Without a key or a drawer object the chain skips that step and still reaches the hooks.
        if (engine::GameObject* box = view->drawer.get())
            engine::Tween::MoveLocalY(box->transform(), DRAWER_OUT_Y, MOVE_TIME)
                .SetEase(engine::Ease::OutCubic)
                .OnComplete(freeHooks);
        else
            freeHooks();
    };
    if (BaseComponent* inserted = key.get())
        engine::Tween::RotateBy(inserted->transform(), {0, 0, KEY_TURN}, MOVE_TIME)
            .SetEase(engine::Ease::OutBack)
            .OnComplete(slideOut);
    else
        slideOut();
}

void DrawerView::Reflect(engine::FieldVisitor& v) {
    View::Reflect(v);
    v.Field("key", key);
    v.Field("drawer", drawer);
    v.Field("hooks", hooks);
}
