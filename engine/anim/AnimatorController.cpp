/*
 * Builds an AnimatorController from JSON text, turning names into indices so that playback needs
 * no lookups for states and conditions. Reading goes in a fixed order: parameters, states, default
 * state, transitions, since conditions refer to parameters and transitions to states by name.
 * Problems are reported through JsonRead::Fail, which has to leave by exception, because the code
 * after it uses the value just checked. Each nested reader made with At adds the position of the
 * element, such as "state 2", to the context.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/JsonRead.h"
#include "engine/assets/SceneLoader.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

using nlohmann::json;

// index serves only to label errors, so a parameter whose name is missing can still be located.
AnimatorParameter ReadParameter(const JsonRead& parent, const json& j, size_t index) {
    const JsonRead in = parent.At("parameter " + std::to_string(index));
    in.Object(j, {"name", "type", "default"});
    AnimatorParameter p;
    p.name = in.String(j, "name");
    const std::string type = in.String(j, "type");
    static const std::pair<const char*, AnimatorParameterType> kTypes[] = {
        {"Float", AnimatorParameterType::Float},
        {"Int", AnimatorParameterType::Int},
        {"Bool", AnimatorParameterType::Bool},
        {"Trigger", AnimatorParameterType::Trigger}};
    const auto* found =
        std::find_if(std::begin(kTypes), std::end(kTypes), [&](const auto& t) { return type == t.first; });
    if (found == std::end(kTypes))
        in.Fail("unknown type \"" + type + "\" (Float, Int, Bool or Trigger)");
    p.type = found->second;
    // The type decides which default is read: flags take a boolean and land in defaultBool, while
    // Float and Int take a number and share defaultFloat. It must therefore be known before
    // "default" is looked at.
    if (p.type == AnimatorParameterType::Bool || p.type == AnimatorParameterType::Trigger)
        p.defaultBool = in.Bool(j, "default", false);
    else
        p.defaultFloat = in.Number(j, "default", 0);
    return p;
}

// Accepts a single string or a list and returns the tags in file order, which matters because the
// first one is what GetCurrentStateTag reports. Without the key, or with an empty list, the state
// has no tags.
std::vector<std::string> ReadTags(const JsonRead& in, const json& j) {
    const auto it = j.find("tag");
    if (it == j.end())
        return {};
    if (it->is_string())
        return {it->get<std::string>()};
    std::vector<std::string> tags;
    if (it->is_array())
        for (const auto& t : *it)
            if (t.is_string())
                tags.push_back(t.get<std::string>());
    // Entries that are not strings were skipped above, so a size mismatch reveals them: ["run", 3]
    // yields one tag for two entries and fails.
    if (!it->is_array() || tags.size() != it->size())
        in.Fail("\"tag\" expects a string or a list of strings");
    return tags;
}

// Needs the controller's parameters to be complete, since the name is resolved to an index here
// and the type is checked against the mode.
AnimatorCondition ReadCondition(const JsonRead& in, const json& j, const AnimatorController& c) {
    in.Object(j, {"param", "mode", "threshold"});
    AnimatorCondition condition;
    const std::string param = in.String(j, "param");
    condition.parameter = c.FindParameter(param);
    if (condition.parameter < 0)
        in.Fail("no parameter \"" + param + "\"");
    const std::string mode = in.String(j, "mode");
    static const std::pair<const char*, ConditionMode> kModes[] = {
        {"If", ConditionMode::If},           {"IfNot", ConditionMode::IfNot},
        {"Greater", ConditionMode::Greater}, {"Less", ConditionMode::Less},
        {"Equals", ConditionMode::Equals},   {"NotEqual", ConditionMode::NotEqual}};
    const auto* found =
        std::find_if(std::begin(kModes), std::end(kModes), [&](const auto& m) { return mode == m.first; });
    if (found == std::end(kModes))
        in.Fail("unknown mode \"" + mode + "\" (If, IfNot, Greater, Less, Equals or NotEqual)");
    condition.mode = found->second;
    condition.threshold = in.Number(j, "threshold", 0);
    // A mode that cannot apply to the parameter's type would silently never (or always) hold.
    const AnimatorParameterType type = c.parameters[static_cast<size_t>(condition.parameter)].type;
    const bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    const bool flagMode = condition.mode == ConditionMode::If || condition.mode == ConditionMode::IfNot;
    const bool equality =
        condition.mode == ConditionMode::Equals || condition.mode == ConditionMode::NotEqual;
    // Flag modes go with Bool and Trigger, number modes with Float and Int. Equality is kept to
    // Int, because Animator compares rounded values and a Float of 2.6 would equal 3. A Trigger
    // can only be tested for being set, so IfNot is refused.
    if (flag != flagMode || (equality && type != AnimatorParameterType::Int) ||
        (type == AnimatorParameterType::Trigger && condition.mode == ConditionMode::IfNot))
        in.Fail("mode \"" + mode + "\" does not apply to parameter \"" + param + "\"");
    return condition;
}

} // namespace

AnimatorController AnimatorController::FromJson(const std::string& text, const std::string& fileName,
                                                ClipLoader loadClip) {
    const json root = SceneLoader::Parse(text, fileName);
    const JsonRead in(fileName);
    in.Object(root, {"parameters", "states", "transitions", "defaultState"});
    AnimatorController c;
    if (root.contains("parameters")) {
        const json& params = in.Array(root, "parameters");
        for (size_t i = 0; i < params.size(); ++i) {
            c.parameters.push_back(ReadParameter(in, params[i], i));
            // FindParameter returns the first match, so a repeated name gives a smaller index than
            // the one just added: with Speed, Jump, Speed the third lookup gives 0 instead of 2.
            // Unique names keep lookups unambiguous.
            if (c.FindParameter(c.parameters.back().name) != static_cast<int>(i))
                in.Fail("parameter \"" + c.parameters.back().name + "\" appears twice");
        }
    }
    const json& states = in.Array(root, "states");
    // At least one state is required: the default name below comes from the first one, and
    // Animator needs a valid current state.
    if (states.empty())
        in.Fail("\"states\" is empty");
    for (size_t i = 0; i < states.size(); ++i) {
        const JsonRead at = in.At("state " + std::to_string(i));
        const json& j = states[i];
        at.Object(j, {"name", "clip", "speed", "tag", "loop"});
        AnimatorState state;
        state.name = at.String(j, "name");
        // Checked before the state is added, so a hit can only be an earlier state of the same
        // name.
        if (c.FindState(state.name) >= 0)
            at.Fail("state \"" + state.name + "\" appears twice");
        const std::string clipName = at.String(j, "clip", "");
        if (!clipName.empty()) {
            // The loader's exception knows the clip but not who asked for it; failing again
            // through at adds the file and state to the message.
            try {
                state.clip = loadClip(clipName);
            } catch (const std::exception& e) {
                at.Fail(e.what());
            }
        }
        state.speed = at.Number(j, "speed", 1);
        state.tags = ReadTags(at, j);
        // An explicit "loop" overrides the clip's own setting; a state without a clip plays once
        // unless told otherwise. The clip has to be loaded before this line.
        state.loop = at.Bool(j, "loop", state.clip && state.clip->loop);
        c.states.push_back(std::move(state));
    }
    const std::string defaultName = in.String(root, "defaultState", c.states.front().name);
    c.defaultState = c.FindState(defaultName);
    if (c.defaultState < 0)
        in.Fail("no state \"" + defaultName + "\" for \"defaultState\"");
    if (root.contains("transitions")) {
        const json& transitions = in.Array(root, "transitions");
        for (size_t i = 0; i < transitions.size(); ++i) {
            const JsonRead at = in.At("transition " + std::to_string(i));
            const json& j = transitions[i];
            at.Object(j, {"from", "to", "conditions", "hasExitTime", "exitTime", "duration"});
            AnimatorTransition t;
            const std::string from = at.String(j, "from");
            const std::string to = at.String(j, "to");
            // "Any" is a reserved word for the source only; as a target it is looked up like an
            // ordinary state name.
            t.from = from == "Any" ? kAnyState : c.FindState(from);
            t.to = c.FindState(to);
            // kAnyState and a failed lookup are both -1, so the index alone cannot tell them apart
            // and the name has to be compared too.
            if (t.from < 0 && from != "Any")
                at.Fail("no state \"" + from + "\"");
            if (t.to < 0)
                at.Fail("no state \"" + to + "\"");
            if (j.contains("conditions"))
                for (const auto& condition : at.Array(j, "conditions"))
                    t.conditions.push_back(ReadCondition(at, condition, c));
            t.hasExitTime = at.Bool(j, "hasExitTime", false);
            t.exitTime = at.Number(j, "exitTime", 1);
            t.duration = at.Number(j, "duration", 0);
            // Zero is allowed for both: a duration of 0 makes Animator cut straight to the target
            // instead of fading.
            if (t.duration < 0 || t.exitTime < 0)
                at.Fail("\"duration\" and \"exitTime\" cannot be negative");
            if (!t.hasExitTime && t.conditions.empty())
                at.Fail("a transition without exit time needs a condition (it would fire every frame)");
            c.transitions.push_back(std::move(t));
        }
        // Animator takes the first transition that fits, so moving "Any" ones to the front gives
        // them priority. The partition is stable, so file order still decides within each group: A
        // to B, Any to C, A to D, Any to E becomes Any to C, Any to E, A to B, A to D.
        std::stable_partition(c.transitions.begin(), c.transitions.end(),
                              [](const AnimatorTransition& t) { return t.from == kAnyState; });
    }
    return c;
}

// Exact, case-sensitive search that gives -1 for an unknown name. Transitions, defaultState and
// Animator store the resulting index, so states must not be reordered or removed afterwards.
int AnimatorController::FindState(const std::string& stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName)
            return static_cast<int>(i);
    return -1;
}

// Works like FindState. The index is also used on Animator's own array of values, so the parameter
// list must keep its order while an animator runs it.
int AnimatorController::FindParameter(const std::string& parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName)
            return static_cast<int>(i);
    return -1;
}

} // namespace engine
