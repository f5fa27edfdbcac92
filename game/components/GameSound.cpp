/*
 * Forwards a sound request to Sounds::instance, or drops it when that pointer is null.
 */
#include "game/components/GameSound.h"

#include "game/audio/Sounds.h"

void PlayGameSound(const std::string& id, float volume, bool randomPitch) {
    if (Sounds::instance)
        Sounds::instance->Play(id, volume, randomPitch);
}
