#pragma once

#include "engine/core/Ref.h"
#include "game/components/View.h"
#include "game/core/EventManager.h"

#include <string>
#include <vector>

class InventoryItem;
class PropellerView;
class Touchable;

// The submarine's engine bay.  The engine, alone or with its propeller, can go in here; the bay
// hands it to the stern's mount and the stern's close-up opens.
class SubmarineView : public View {
public:
    static constexpr const char* ENGINE_TARGET = "engineTarget";
    static constexpr const char* ENGINE_PROPELLER_TARGET = "enginePropellerTarget";
    static constexpr float PROPELLER_VIEW_DELAY = 0.7f;

    int propellerViewId = 6;
    std::string engineItem = "Engine03";
    std::string enginePropellerItem = "PropellerEngine03";
    // The tap target shown while no engine is dragged.
    engine::Ref<BaseComponent> subviewBaseTarget;
    // The engine's target, the combined engine's and the one shown after a drop.
    std::vector<engine::Ref<BaseComponent>> subviewTargets;
    engine::Ref<PropellerView> propellerView;

    void Open() override;
    void Close() override;
    void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                               const ComponentEventValue& value) override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "SubmarineView"; }

private:
    void HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item);
    void ShowTargets(bool base, int only);

    bool subscribed_ = false;
};
