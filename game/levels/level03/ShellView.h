#pragma once

#include "engine/core/Ref.h"
#include "game/components/View.h"
#include "game/core/EventManager.h"

class InventoryItem;
class Jump;
class Touchable;

// The giant shell.  Tapped, it twitches; pried with the crowbar, it opens on the nut, a pearl
// and, under the pearl, a photo.
class ShellView : public View {
public:
    static constexpr const char* CROWBAR_ITEM = "Crowbar03";
    static constexpr const char* SHELL_TARGET = "shell";
    static constexpr const char* TAP_REACT_TARGET = "shellTapReactTarget";
    static constexpr const char* PEARL = "pearl";
    static constexpr float OPEN_TURN = 90;
    static constexpr float OPEN_TIME = 2;
    static constexpr float CONTENTS_AFTER = 0.3f;
    static constexpr float TWITCH_TURN = 5;
    static constexpr float TWITCH_TIME = 0.5f;

    // The lid, which takes the crowbar.
    engine::Ref<Touchable> shellTop;
    // The tap target over the closed shell that makes it twitch.
    engine::Ref<Touchable> shellTapReactTarget;
    engine::Ref<BaseComponent> bolt;
    engine::Ref<BaseComponent> pearl;
    engine::Ref<BaseComponent> photo;
    engine::Ref<Jump> pearlJump;
    bool isShellBusy = false;

    bool opened() const { return opened_; }

    void Open() override;
    void Close() override;
    void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                               const ComponentEventValue& value) override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "ShellView"; }

private:
    void HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item);
    // The lid takes the crowbar only while the crowbar is the selected item.
    void ArmFor(const std::string& selected);
    void OpenShell();
    void Twitch();

    bool subscribed_ = false;
    bool opened_ = false;
};
