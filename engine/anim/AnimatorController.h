#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AnimationClip;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0; // also the default of ints
    bool defaultBool = false;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = 0; // index into the controller's parameters
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip; // null: an empty state that holds the rest pose
    float speed = 1;
    std::vector<std::string> tags; // the first is the state's tag; a state may carry more than one
    bool loop = false;
};

constexpr int kAnyState = -1;

struct AnimatorTransition {
    int from = kAnyState; // state index, or kAnyState
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1; // normalised time of the source state
    float duration = 0; // cross-fade seconds
};

// The states, transitions and parameters an Animator runs, read from
// "animations/<Name>.controller.json".
class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions; // "Any" transitions are tried before the others
    int defaultState = 0;

    // Throws std::runtime_error naming fileName on any problem; clips come through loadClip, which
    // throws when a clip cannot be had.
    using ClipLoader = std::function<std::shared_ptr<const AnimationClip>(const std::string& clipName)>;
    static AnimatorController FromJson(const std::string& text, const std::string& fileName,
                                       ClipLoader loadClip);

    int FindState(const std::string& stateName) const;
    int FindParameter(const std::string& parameterName) const;
};

} // namespace engine
