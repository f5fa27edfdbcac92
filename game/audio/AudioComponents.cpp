/*
 * Binds the type name "Sounds" to its class in the registry.
 */
#include "game/audio/AudioComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/audio/AnimationSound.h"
#include "game/audio/Sounds.h"

void RegisterAudioComponents(engine::ComponentRegistry& registry) {
    registry.Register<Sounds>("Sounds");
}
