#include "game/text/TextBox.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/ui/BoxEffect.h"
#include "game/ui/PartBinder.h"

namespace {
const engine::Vec3 kParkedPosition{-10000, 0, 0};
}

void TextBox::Init() {
    if (inited)
        return;
    inited = true;
    home_ = transform()->localPosition();
    BindPartsByName(*this);
    if (BoxEffect* box = effect.get()) {
        box->SetParent(this);
        box->Init();
    }
}

void TextBox::Show(const std::string& t, float delay, bool canTap) {
    if (shown && t == text)
        return;
    // A box with nothing in it is never shown.
    if (t.empty()) {
        Hide(false);
        return;
    }
    shown = true;
    text = t;
    if (engine::Text* field = textfield.get())
        field->text = t;
    gameObject()->SetActive(true);
    if (BoxEffect* box = effect.get())
        box->Show(delay, 1);
    if (engine::GameObject* area = tapper.get())
        area->SetActive(canTap);
}

void TextBox::Hide(bool waitForShow) {
    // A box that is not up has nothing to hide and must not report a dialogue as ended.
    if (!shown)
        return;
    BoxEffect* box = effect.get();
    if (!box) {
        EffectHidden();
        return;
    }
    // A hide skipped because the reveal is still running leaves the box up, and shown.
    if (box->Hide(waitForShow))
        shown = false;
}

void TextBox::EffectHidden() {
    shown = false;
    gameObject()->SetActive(false);
    EventManager::FireSystemEvent(EventManager::SystemEventType::DialogHidden,
                                  static_cast<engine::Object*>(this));
}

void TextBox::Activate(bool flag) {
    engine::Transform* t = transform();
    if (!flag) {
        // Parking twice in a row must keep the place on screen, not the parking place.
        if (!parked_)
            activePosition = t->position();
        parked_ = true;
        t->SetPosition(kParkedPosition);
    } else if (parked_) {
        parked_ = false;
        t->SetPosition(activePosition);
    }
}

void TextBox::SetHome(const engine::Vec3& localPosition) {
    home_ = localPosition;
    if (!parked_)
        transform()->SetLocalPosition(localPosition);
    else
        activePosition =
            transform()->parent() ? transform()->parent()->TransformPoint(localPosition) : localPosition;
}

void TextBox::Reflect(engine::FieldVisitor& v) {
    v.Field("textfield", textfield);
    v.Field("effect", effect);
    v.Field("tapper", tapper);
}
