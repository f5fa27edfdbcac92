#pragma once

#include "engine/core/Ref.h"
#include "game/components/Puzzle.h"

class Rotator;

// The hatch over the shaft: once the gem sits in its cap the hatch can be turned, and turned all
// the way round it is unlocked.
class ShaftView : public Puzzle {
public:
    static constexpr const char* GEM_TARGET_ID = "hatchCap";
    static constexpr const char* HATCH_ROTATOR_ID = "hatch (1)";
    // The rotator's end: turned this far, the hatch is free.
    static constexpr float TURNED_OPEN = -900;

    engine::Ref<Rotator> hatchRotator;
    // The tap area that leads on to the close-up of the cap; of no use once the gem is in.
    engine::Ref<BaseComponent> openCloseUpViewTarget;

    void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                               const ComponentEventValue& value) override;
    void SkipPuzzle() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "ShaftView"; }
};
