#include "engine/audio/AudioClipCache.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClipCache::Load(const std::string& path) {
    if (auto found = clips_.find(path); found != clips_.end())
        return found->second;
    return clips_.emplace(path, AudioClip::Load(path)).first->second;
}

} // namespace engine
