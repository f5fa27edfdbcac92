#pragma once

#include "game/components/View.h"

// The fisherman close-up.  When it closes the fisherman stops facing the player.
class FishermanView : public View {
public:
    static constexpr const char* KEY_ITEM_ID = "Key01";

    void Close() override;
    void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                               const ComponentEventValue& value) override;
    const char* typeName() const override { return "FishermanView"; }

private:
    BaseComponent* Fisherman() const;
};
