#pragma once

#include "engine/core/Ref.h"
#include "game/components/View.h"

// The bed's locked drawer: the drawer key goes into its lock, a tap turns it, and the drawer
// slides out with the hooks in it.
class DrawerView : public View {
public:
    static constexpr const char* KEY_TARGET = "keyTarget";
    static constexpr const char* KEY_USED = "keyDrawerUsed";
    static constexpr float KEY_IN_Y = -0.244f;
    static constexpr float DRAWER_OUT_Y = 3.0561f;

    // The inserted key (a tap target on the key's object).
    engine::Ref<BaseComponent> key;
    engine::Ref<engine::GameObject> drawer;
    engine::Ref<BaseComponent> hooks;

    void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                               const ComponentEventValue& value) override;
    bool drawerOpened() const { return opened_; }
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "DrawerView"; }

private:
    void InsertKey();
    void TurnKey();
    void OpenDrawer();

    bool opened_ = false;
};
