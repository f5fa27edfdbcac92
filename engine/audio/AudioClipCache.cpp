/*
 * Resolves resource paths to files and keeps each result, so a path is looked up and loaded on its
 * first request only.
 */
#include "engine/audio/AudioClipCache.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

std::shared_ptr<const AudioClip> LoadResource(const std::string& resourcePath) {
    const auto file = Resources::Resolve(
        resourcePath, {std::begin(AudioClipCache::kExtensions), std::end(AudioClipCache::kExtensions)});
    if (!file) {
        Log::Warning("audio: no clip '" + resourcePath + "' (.ogg or .wav) in the asset folders");
        return nullptr;
    }
    return AudioClip::Load(*file);
}

} // namespace

std::shared_ptr<const AudioClip> AudioClipCache::Load(const std::string& resourcePath) {
    if (auto found = clips_.find(resourcePath); found != clips_.end())
        return found->second;
    // Stores a null result too; the find above then returns it without another search or warning.
    // Only Clear makes a new attempt possible.
    return clips_.emplace(resourcePath, LoadResource(resourcePath)).first->second;
}

} // namespace engine
