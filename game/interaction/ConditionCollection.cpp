/*
 * Tests a rule's requirements against the global conditions and, when none fails, triggers its
 * reactions. The first failure ends the check, before anything has reacted.
 */
#include "game/interaction/ConditionCollection.h"

#include "engine/assets/FieldVisitor.h"
#include "game/interaction/AllConditions.h"
#include "game/interaction/ReactionCollection.h"

bool ConditionCollection::CheckAndReact() {
    for (const Condition& required : requiredConditions)
        if (!AllConditions::CheckCondition(required))
            return false;
    // A rule without reactions still counts as fired.
    if (reactionCollection)
        reactionCollection->React();
    return true;
}

void ConditionCollection::Reflect(engine::FieldVisitor& v) {
    v.Field("description", description);
    v.List("requiredConditions", requiredConditions);
    v.Field("reactionCollection", reactionCollection);
}
