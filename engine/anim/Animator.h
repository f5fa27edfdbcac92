#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPose.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What an animation event hands to the operation registered for its name.
struct AnimationEventArgs {
    std::string name;
    std::string stringParameter;
    float floatParameter = 0;
};

// Plays an AnimatorController on its object's children: parameters drive the transitions between
// states, each state plays a clip, cross-fades blend two clips.  Evaluated in the engine's
// Animation phase while enabled; disabling it freezes the pose where it is.
class Animator : public Behaviour {
public:
    using EventHandler = std::function<void(const AnimationEventArgs&)>;

    std::string controllerName; // "animations/<Name>.controller.json"; read on first use
    float speed = 1;            // multiplies every state's own speed

    // Uses a controller held in memory (tests, tools) instead of controllerName.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller();

    // Parameters.  Asking for a name the controller lacks, or of another type, logs a warning and
    // does nothing (reads give 0 / false).
    void SetFloat(std::string_view name, float value);
    // Moves the parameter towards value as a critically damped spring that settles in about
    // dampTime seconds; call it once per frame with that frame's deltaTime.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    // A trigger stays set until a transition that tests it fires (which clears it) or ResetTrigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name);
    int GetInteger(std::string_view name);
    bool GetBool(std::string_view name);

    // Jumps to a state at once (at normalizedTime of its clip), ending any cross-fade.
    void Play(std::string_view stateName, float normalizedTime = 0);
    // Blends from the current pose into the state, from its start, over duration seconds.
    void CrossFade(std::string_view stateName, float duration);

    // The current state of layer 0 (the only layer); during a cross-fade, the state being left.
    const std::string& GetCurrentStateTag(int layer = 0);
    bool IsTag(std::string_view tag);
    const std::string& currentStateName();
    bool IsInTransition(int layer = 0);
    // Time in the current state in clip lengths: 0.5 halfway through the first pass, 2.25 a
    // quarter into the third.
    float normalizedTime();

    // Calls handler for every event of that name while owner (a behaviour, usually on the same
    // object) is active and enabled; the registration ends when owner is destroyed.
    void RegisterEvent(Behaviour* owner, const std::string& eventName, EventHandler handler);
    void UnregisterEvents(const Behaviour* owner);

    // Problems found when the controller's clips were matched to the children (logged as errors
    // too): a clip naming a child that is not there, a colour curve on an object without a renderer.
    const std::vector<std::string>& bindErrors();

    // One step of dt seconds (the Animation phase calls it).
    void Advance(float dt);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(FieldVisitor& v) override;
    const char* typeName() const override { return "Animator"; }

private:
    struct ParameterValue {
        float number = 0;   // floats and ints
        bool flag = false;  // bools and triggers
        float velocity = 0; // of damped floats
    };
    // A state being played: its index and how far into it, in seconds of clip time.
    struct Playing {
        int state = -1;
        double time = 0;
    };
    struct EventRegistration {
        Ref<Behaviour> owner;
        std::string name;
        EventHandler handler;
    };

    bool EnsureReady();
    ParameterValue* Parameter(std::string_view name, AnimatorParameterType type);
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool ExitTimeReached(const AnimatorTransition& t, double before, double after) const;
    const AnimatorTransition* ChooseTransition(double before, double after) const;
    void StartTransition(int to, float duration);
    double StateLength(int state) const;
    double Advanced(const Playing& playing, float dt) const;
    void CollectEvents(const Playing& playing, double before);
    void ApplyPose();
    void FireEvents();
    int StateIndex(std::string_view name, const char* operation);

    std::shared_ptr<const AnimatorController> controller_;
    bool ready_ = false;
    bool loadFailed_ = false;
    std::vector<ParameterValue> parameters_;
    AnimationPose pose_;
    Playing current_;
    Playing next_;
    bool inTransition_ = false;
    float fadeElapsed_ = 0;
    float fadeDuration_ = 0;
    struct PendingEvent {
        double time; // play time of this pass over the event
        const AnimationEvent* event;
    };
    std::vector<PendingEvent> pendingEvents_;
    std::vector<std::string> bindErrors_;
    AnimationPose::Values poseA_;
    AnimationPose::Values poseB_;
    std::vector<EventRegistration> handlers_;
};

} // namespace engine
