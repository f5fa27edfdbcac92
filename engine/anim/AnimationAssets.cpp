/*
 * Loads animation clips and controllers by name and keeps one shared copy of each. A request looks
 * in the cache first; on a miss the file is found, read and parsed, and the result is stored. The
 * loading steps report trouble by throwing, and the cache lookup turns that into a null pointer
 * and a message. Loading a controller asks for its clips through the same cache, so controllers
 * share them.
 */
#include "engine/anim/AnimationAssets.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace engine {

namespace {

// Returns the resolved path along with the text, because the parsers put the path in their error
// messages.
std::pair<std::string, std::string> ReadAsset(const std::string& name, const std::string& extension) {
    if (name.empty() || !Resources::IsSafeRelativePath(name))
        throw std::runtime_error("\"" + name + "\" is not a valid animation asset name");
    const auto path = Resources::Resolve("animations/" + name, {extension});
    if (!path)
        throw std::runtime_error("animations/" + name + extension + " not found");
    std::ifstream in(*path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file passes this test: copying no characters sets the fail bit of text, not of in,
    // so the parser gets an empty string.
    if (!in)
        throw std::runtime_error(*path + ": cannot be read");
    return {*path, text.str()};
}

template <class T, class Load>
std::shared_ptr<const T> Cached(std::map<std::string, std::shared_ptr<const T>>& cache,
                                const std::string& name, std::string* error, Load load) {
    if (const auto it = cache.find(name); it != cache.end())
        return it->second;
    try {
        auto made = load(name);
        cache.emplace(name, made);
        return made;
    } catch (const std::exception& e) {
        // Failures are not cached, so the next request tries the file again. On success *error is
        // left untouched; callers must test the pointer, not the message.
        if (error)
            *error = e.what();
        return nullptr;
    }
}

} // namespace

AnimationAssets& AnimationAssets::Get() {
    return Engine::current().Service<AnimationAssets>();
}

std::shared_ptr<const AnimationClip> AnimationAssets::Clip(const std::string& name, std::string* error) {
    return Cached(clips_, name, error, [this](const std::string& n) { return LoadClip(n); });
}

std::shared_ptr<const AnimatorController> AnimationAssets::Controller(const std::string& name,
                                                                      std::string* error) {
    return Cached(controllers_, name, error, [this](const std::string& n) { return LoadController(n); });
}

std::shared_ptr<const AnimationClip> AnimationAssets::LoadClip(const std::string& name) {
    const auto [path, text] = ReadAsset(name, ".anim.json");
    auto clip = std::make_shared<AnimationClip>(AnimationClip::FromJson(text, path));
    clip->name = name;
    return clip;
}

std::shared_ptr<const AnimatorController> AnimationAssets::LoadController(const std::string& name) {
    const auto [path, text] = ReadAsset(name, ".controller.json");
    auto controller = std::make_shared<AnimatorController>(
        AnimatorController::FromJson(text, path, [this](const std::string& clipName) {
            std::string error;
            auto clip = Clip(clipName, &error);
            // The callback throws so that one bad clip abandons the whole controller, with the
            // clip's own message as the reason. Clips loaded before it stay cached.
            if (!clip)
                throw std::runtime_error(error);
            return clip;
        }));
    controller->name = name;
    return controller;
}

} // namespace engine
