#pragma once

#include "engine/core/Component.h"

// One step of a reaction list.  Reactions are components (several of a kind go on separate
// objects) that their ReactionCollection lists in order.
class Reaction : public engine::Component {
public:
    // Preparation, once, when the list is created.
    virtual void SpecificInit() {}
    // The step itself.
    virtual void ImmediateReaction() = 0;
    // Seconds after the trigger at which the step runs; 0 runs it within React.
    virtual float delaySeconds() const { return 0; }
    virtual bool opensView() const { return false; }
};

// A step that runs delay seconds after its list is triggered.
class DelayedReaction : public Reaction {
public:
    float delay = 0;

    float delaySeconds() const override { return delay; }
    void Reflect(engine::FieldVisitor& v) override;
};
