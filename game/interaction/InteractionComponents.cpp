/*
 * Links the type names used in scene files to the component classes of the interaction code, one
 * registry entry for each concrete class.
 */
#include "game/interaction/InteractionComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/interaction/ConditionCollection.h"
#include "game/interaction/DataResetter.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/ReactionCollection.h"
#include "game/interaction/Reactions.h"
#include "game/interaction/Saver.h"

// Each string equals the class's typeName(), so keep the two in step when renaming. Reaction,
// DelayedReaction and Saver have no entry, because they are abstract and cannot be created.
void RegisterInteractionComponents(engine::ComponentRegistry& registry) {
    registry.Register<Interactable>("Interactable");
    // Needs its own entry although it adds no fields: the name in the scene decides which Interact
    // runs.
    registry.Register<ExitInteractable>("ExitInteractable");
    registry.Register<ConditionCollection>("ConditionCollection");
    registry.Register<ReactionCollection>("ReactionCollection");
    registry.Register<AnimationReaction>("AnimationReaction");
    registry.Register<AudioReaction>("AudioReaction");
    registry.Register<BehaviourReaction>("BehaviourReaction");
    registry.Register<ConditionReaction>("ConditionReaction");
    registry.Register<ExitReaction>("ExitReaction");
    registry.Register<ObjectReaction>("ObjectReaction");
    registry.Register<PickedUpItemReaction>("PickedUpItemReaction");
    registry.Register<LostItemReaction>("LostItemReaction");
    registry.Register<ViewReaction>("ViewReaction");
    registry.Register<PositionSaver>("PositionSaver");
    registry.Register<RotationSaver>("RotationSaver");
    registry.Register<BehaviourEnableStateSaver>("BehaviourEnableStateSaver");
    registry.Register<ObjectActivitySaver>("ObjectActivitySaver");
    registry.Register<DataResetter>("DataResetter");
}
