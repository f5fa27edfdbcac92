#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

// Clips by resource path ("Sounds/Click"): the first .ogg or .wav of that name in the asset
// folders, decoded once.  A path that failed stays failed (null) until Clear, so a missing
// sound played every frame costs one log line, not one per frame.
class AudioClipCache {
public:
    static constexpr const char* kExtensions[] = {".ogg", ".wav"};

    std::shared_ptr<const AudioClip> Load(const std::string& resourcePath);
    void Clear() { clips_.clear(); }
    size_t size() const { return clips_.size(); }

private:
    std::unordered_map<std::string, std::shared_ptr<const AudioClip>> clips_;
};

} // namespace engine
