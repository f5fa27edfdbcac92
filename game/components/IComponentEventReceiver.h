#pragma once

#include "game/components/BaseComponent.h"

// Views, levels and the tutorial receive the events of the components that list them as
// listeners.  They tell components apart by componentId and read the component's own fields;
// the value matters for tap targets (the item used) and drag areas (the drag amount).
class IComponentEventReceiver {
public:
    virtual ~IComponentEventReceiver() = default;
    virtual void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                       const ComponentEventValue& value) = 0;
};
