#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

// Clips by path, each decoded once.  A path that failed stays failed (null) until Clear, so a
// missing sound played every frame costs one log line, not one per frame.
class AudioClipCache {
public:
    std::shared_ptr<const AudioClip> Load(const std::string& path);
    void Clear() { clips_.clear(); }
    size_t size() const { return clips_.size(); }

private:
    std::unordered_map<std::string, std::shared_ptr<const AudioClip>> clips_;
};

} // namespace engine
