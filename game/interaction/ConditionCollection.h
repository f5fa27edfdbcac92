#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/interaction/Condition.h"

#include <string>
#include <vector>

class ReactionCollection;

// A rule: when every required condition holds (an empty list always holds), trigger the
// reactions.
class ConditionCollection : public engine::Component {
public:
    std::string description;
    std::vector<Condition> requiredConditions;
    engine::Ref<ReactionCollection> reactionCollection;

    // True when the rule fired.
    bool CheckAndReact();

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "ConditionCollection"; }
};
