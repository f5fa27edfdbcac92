#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

class Reaction;

// An ordered list of reaction steps.  Immediate steps run within React, in list order; delayed
// steps run their delay later, as routines of this object (so they die with it or when it is
// deactivated), equal delays in list order.
class ReactionCollection : public engine::Behaviour {
public:
    std::vector<engine::Ref<Reaction>> reactions;

    void React();
    bool HasViewReaction() const;

    void Awake() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "ReactionCollection"; }
};
