/*
 * Ties the names of the effect behaviours to their C++ types in the registry it is given.
 */
#include "game/effects/EffectsComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/effects/LineBasedRenderer.h"
#include "game/effects/RandomAnimationPlay.h"
#include "game/effects/RotateMe.h"
#include "game/effects/SandStep.h"
#include "game/effects/SpriteAnim.h"

// For the types whose typeName is known, the string here equals it; keep the two in step.
void RegisterEffectsComponents(engine::ComponentRegistry& registry) {
    registry.Register<SpriteAnim>("SpriteAnim");
    registry.Register<SandStep>("SandStep");
    registry.Register<RandomAnimationPlay>("RandomAnimationPlay");
    registry.Register<RotateMe>("RotateMe");
    registry.Register<LineBasedRenderer>("LineBasedRenderer");
}
