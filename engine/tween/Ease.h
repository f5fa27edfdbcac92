#pragma once

namespace engine {

// The standard easing curves.  Back curves overshoot by the usual 1.70158.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InCirc,
    OutCirc,
    InOutCirc,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
};

// Lists an easing field for scene files and tools, stored by the enumerator's name ("OutCubic").
// Works with any visitor that takes enumerations with their names, like the scene loader's.
template <class Visitor> void ReflectEase(Visitor& visitor, const char* name, Ease& ease) {
    visitor.Field(name, ease,
                  {"Linear", "InSine", "OutSine", "InOutSine", "InQuad", "OutQuad", "InOutQuad", "InCubic",
                   "OutCubic", "InOutCubic", "InCirc", "OutCirc", "InOutCirc", "InExpo", "OutExpo",
                   "InOutExpo", "InBack", "OutBack", "InOutBack"});
}

// The eased value of t in [0, 1] (t outside is clamped).  Exactly 0 at t = 0 and exactly 1 at
// t = 1 for every curve, so a tween always lands on its end value.
float Evaluate(Ease ease, float t);

} // namespace engine
