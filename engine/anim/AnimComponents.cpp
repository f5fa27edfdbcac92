/*
 * Ties each animation component type to a string name in the registry passed in, keeping no state
 * of its own.
 */
#include "engine/anim/AnimComponents.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ChildOverrides.h"
#include "engine/assets/ComponentRegistry.h"

namespace engine {

void RegisterAnimComponents(ComponentRegistry& registry) {
    registry.Register<Animator>("Animator");
    registry.Register<ChildOverrides>("ChildOverrides");
}

} // namespace engine
