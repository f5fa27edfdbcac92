#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

class AnimationClip;
class AnimatorController;

// Clips ("animations/<Name>.anim.json") and controllers ("animations/<Name>.controller.json") from
// the asset folders, read once per engine and shared by name.
class AnimationAssets {
public:
    // The engine's cache, made on first use.
    static AnimationAssets& Get();

    // Null, with the reason in *error (file and place), when the asset is missing or malformed.
    std::shared_ptr<const AnimationClip> Clip(const std::string& name, std::string* error = nullptr);
    std::shared_ptr<const AnimatorController> Controller(const std::string& name,
                                                         std::string* error = nullptr);

private:
    std::shared_ptr<const AnimationClip> LoadClip(const std::string& name);
    std::shared_ptr<const AnimatorController> LoadController(const std::string& name);

    std::map<std::string, std::shared_ptr<const AnimationClip>> clips_;
    std::map<std::string, std::shared_ptr<const AnimatorController>> controllers_;
};

} // namespace engine
