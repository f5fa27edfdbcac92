/*
 * Prepares the listed reactions on Awake and runs them on React, either at once or through a
 * routine that waits first. Empty slots are skipped throughout.
 */
#include "game/interaction/ReactionCollection.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/time/Routine.h"
#include "game/interaction/Reaction.h"

#include <algorithm>

namespace {
// The Ref is taken by value so that the coroutine keeps its own copy after React has returned. It
// is tested after the wait because the reaction may be gone by then.
engine::Routine RunAfter(float delay, engine::Ref<Reaction> reaction) {
    co_await engine::Wait{delay};
    if (reaction)
        reaction->ImmediateReaction();
}
} // namespace

void ReactionCollection::Awake() {
    for (const auto& reaction : reactions)
        if (reaction)
            reaction->SpecificInit();
}

void ReactionCollection::React() {
    // Routines with equal due times run in the order they were started, so equal delays keep
    // their list order.
    for (const auto& reaction : reactions) {
        if (!reaction)
            continue;
        // Delays 0, 2, 0, 1 run the first and third steps now, the fourth after one second and the
        // second after two.
        if (reaction->delaySeconds() > 0)
            StartRoutine(RunAfter(reaction->delaySeconds(), reaction));
        else
            reaction->ImmediateReaction();
    }
}

bool ReactionCollection::HasViewReaction() const {
    return std::any_of(reactions.begin(), reactions.end(),
                       [](const engine::Ref<Reaction>& r) { return r && r->opensView(); });
}

void ReactionCollection::Reflect(engine::FieldVisitor& v) {
    v.Field("reactions", reactions);
}
