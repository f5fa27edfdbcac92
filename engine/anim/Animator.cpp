/*
 * Runs a state machine over animation clips and poses the object's children with the result.
 * Setters and queries go through EnsureReady, which loads the controller and binds its clips on
 * demand, so callers need no separate setup step. Setters change parameters_; Advance then moves
 * the play times, gathers the events passed, picks a transition, applies the pose and finally
 * calls the event handlers. States and parameters are indices into the controller, so parameters_
 * and the bound clips must stay parallel to its lists. While inTransition_ is set, next_ plays
 * alongside current_.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Backs the functions that return a const reference but have no string to give; returning a
// temporary there would dangle.
const std::string kNoName;

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Float:
        return "Float";
    case AnimatorParameterType::Int:
        return "Int";
    case AnimatorParameterType::Bool:
        return "Bool";
    case AnimatorParameterType::Trigger:
        return "Trigger";
    }
    return "";
}

// A critically damped spring towards target that settles in about smoothTime seconds; never
// overshoots.  velocity carries over between frames.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // With no smoothing time the value snaps to the target; with no elapsed time it stays put.
    // Both cases also avoid dividing by zero or using a meaningless step, and both drop the stored
    // velocity.
    if (smoothTime <= 0 || dt <= 0) {
        velocity = 0;
        return smoothTime <= 0 ? target : current;
    }
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Rational approximation of exp(-x), which stays between 0 and 1 for positive x, so long
    // frames remain stable. Going from 0 to 1 at rest with smoothTime 0.2 and dt 0.02: omega is
    // 10, x is 0.2, decay about 0.819, and the output about 0.017 with velocity about 1.64.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the output has passed the target in the direction of travel, rising or falling.
    // Clearing the velocity keeps the next call from carrying on past it.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

} // namespace

// Clearing ready_ makes EnsureReady rebuild parameters, bindings and the current state, so earlier
// parameter values are lost, while registered event handlers stay. Passing null falls back to
// loading controllerName.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    ready_ = false;
    loadFailed_ = false;
    EnsureReady();
}

const AnimatorController* Animator::controller() {
    EnsureReady();
    return controller_.get();
}

// Returns true once controller_, parameters_ and pose_ agree and current_ holds a valid state
// index. The other methods index without checks on the strength of that, so call this before
// touching them.
bool Animator::EnsureReady() {
    if (ready_)
        return true;
    // A failed load is remembered so that it is not retried and logged on each call; SetController
    // or a name change in Reflect clears it. A missing game object or an empty name is not
    // remembered, so a later call tries again.
    if (loadFailed_ || !gameObject())
        return false;
    if (!controller_) {
        if (controllerName.empty())
            return false;
        std::string error;
        controller_ = AnimationAssets::Get().Controller(controllerName, &error);
        if (!controller_) {
            Log::Error(gameObject()->name() + ": Animator: " + error);
            loadFailed_ = true;
            return false;
        }
    }
    // Same order as the controller's list, because FindParameter's index and the index in a
    // condition are used directly on parameters_.
    parameters_.clear();
    for (const AnimatorParameter& p : controller_->parameters)
        parameters_.push_back({p.defaultFloat, p.defaultBool, 0});
    // One entry per state, including null for states without a clip, so that a clip's position
    // equals its state index. ApplyPose passes that index to pose_.Sample.
    std::vector<const AnimationClip*> clips;
    for (const AnimatorState& state : controller_->states)
        clips.push_back(state.clip.get());
    bindErrors_ = pose_.Bind(*transform(), clips);
    for (const std::string& error : bindErrors_)
        Log::Error(error);
    current_ = {controller_->defaultState, 0};
    inTransition_ = false;
    ready_ = true;
    return true;
}

const std::vector<std::string>& Animator::bindErrors() {
    EnsureReady();
    return bindErrors_;
}

// Looks up a parameter by name and insists on the exact type, so an Int cannot be written through
// SetFloat. The pointer goes into parameters_ and is valid only until EnsureReady next rebuilds
// that vector; use it at once and do not keep it.
Animator::ParameterValue* Animator::Parameter(std::string_view name, AnimatorParameterType type) {
    if (!EnsureReady())
        return nullptr;
    const int index = controller_->FindParameter(std::string(name));
    if (index < 0) {
        Log::Warning(gameObject()->name() + ": Animator: no parameter \"" + std::string(name) + "\"");
        return nullptr;
    }
    const AnimatorParameterType actual = controller_->parameters[static_cast<size_t>(index)].type;
    if (actual != type) {
        Log::Warning(gameObject()->name() + ": Animator: parameter \"" + std::string(name) + "\" is a " +
                     TypeName(actual) + ", not a " + TypeName(type));
        return nullptr;
    }
    return &parameters_[static_cast<size_t>(index)];
}

void Animator::SetFloat(std::string_view name, float value) {
    if (ParameterValue* p = Parameter(name, AnimatorParameterType::Float)) {
        p->number = value;
        // A later damped call must start from rest, not with the speed of a movement this
        // assignment has cut short.
        p->velocity = 0;
    }
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    if (ParameterValue* p = Parameter(name, AnimatorParameterType::Float))
        p->number = SmoothDamp(p->number, value, p->velocity, dampTime, deltaTime);
}

void Animator::SetInteger(std::string_view name, int value) {
    // Ints share the float field, which represents whole numbers exactly up to 16,777,216 in
    // magnitude. GetInteger and the equality conditions round it back.
    if (ParameterValue* p = Parameter(name, AnimatorParameterType::Int))
        p->number = static_cast<float>(value);
}

void Animator::SetBool(std::string_view name, bool value) {
    if (ParameterValue* p = Parameter(name, AnimatorParameterType::Bool))
        p->flag = value;
}

void Animator::SetTrigger(std::string_view name) {
    if (ParameterValue* p = Parameter(name, AnimatorParameterType::Trigger))
        p->flag = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (ParameterValue* p = Parameter(name, AnimatorParameterType::Trigger))
        p->flag = false;
}

float Animator::GetFloat(std::string_view name) {
    const ParameterValue* p = Parameter(name, AnimatorParameterType::Float);
    return p ? p->number : 0;
}

int Animator::GetInteger(std::string_view name) {
    const ParameterValue* p = Parameter(name, AnimatorParameterType::Int);
    return p ? static_cast<int>(std::lround(p->number)) : 0;
}

bool Animator::GetBool(std::string_view name) {
    const ParameterValue* p = Parameter(name, AnimatorParameterType::Bool);
    return p && p->flag;
}

// Shared by Play and CrossFade; operation only labels the warning. A result of -1 means either an
// unknown state or an animator that is not ready, and callers must then leave the playback state
// alone.
int Animator::StateIndex(std::string_view name, const char* operation) {
    if (!EnsureReady())
        return -1;
    const int state = controller_->FindState(std::string(name));
    if (state < 0)
        Log::Warning(gameObject()->name() + ": Animator: " + operation + ": no state \"" + std::string(name) +
                     "\"");
    return state;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    const int state = StateIndex(stateName, "Play");
    if (state < 0)
        return;
    // Play times are kept in seconds, so 0.25 in a state with a 2 second clip starts at 0.5.
    // Events before that point are not fired, since the next Advance collects from this time
    // onwards.
    current_ = {state, normalizedTime * StateLength(state)};
    inTransition_ = false;
}

void Animator::CrossFade(std::string_view stateName, float duration) {
    const int state = StateIndex(stateName, "CrossFade");
    if (state < 0)
        return;
    // A fade that interrupts another starts from the state that was being faded in.
    if (inTransition_)
        current_ = next_;
    StartTransition(state, duration);
}

// Begins a fade from current_ to the given state, or cuts to it when duration is zero or less.
// fadeDuration_ is therefore above zero whenever inTransition_ is set, which the division in
// ApplyPose relies on.
void Animator::StartTransition(int to, float duration) {
    if (duration <= 0) {
        current_ = {to, 0};
        inTransition_ = false;
        return;
    }
    next_ = {to, 0};
    inTransition_ = true;
    fadeElapsed_ = 0;
    fadeDuration_ = duration;
}

// Gives the first tag only, whereas IsTag searches the whole list. The reference points into the
// controller, so copy the string if it must outlive a controller change.
const std::string& Animator::GetCurrentStateTag(int layer) {
    if (layer != 0 || !EnsureReady())
        return kNoName;
    const auto& tags = controller_->states[static_cast<size_t>(current_.state)].tags;
    return tags.empty() ? kNoName : tags.front();
}

bool Animator::IsTag(std::string_view tag) {
    if (!EnsureReady())
        return false;
    const auto& tags = controller_->states[static_cast<size_t>(current_.state)].tags;
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

const std::string& Animator::currentStateName() {
    return EnsureReady() ? controller_->states[static_cast<size_t>(current_.state)].name : kNoName;
}

bool Animator::IsInTransition(int layer) {
    return layer == 0 && EnsureReady() && inTransition_;
}

float Animator::normalizedTime() {
    // The play time is not wrapped at the end of a pass, so the result keeps growing: 4.5 seconds
    // into a 2 second clip gives 2.25.
    return EnsureReady() ? static_cast<float>(current_.time / StateLength(current_.state)) : 0;
}

double Animator::StateLength(int state) const {
    const AnimationClip* clip = controller_->states[static_cast<size_t>(state)].clip.get();
    return clip ? clip->length : 1.0; // an empty state counts one second per pass
}

// Leaves the time unwrapped, because ExitTimeReached and CollectEvents count passes from it. A
// negative speed moves it backwards, possibly below zero.
double Animator::Advanced(const Playing& playing, float dt) const {
    return playing.time +
           static_cast<double>(dt) * controller_->states[static_cast<size_t>(playing.state)].speed;
}

// All conditions must hold, so an empty list holds at once; such a transition depends on its exit
// time alone.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const ParameterValue& p = parameters_[static_cast<size_t>(c.parameter)];
        bool holds = false;
        switch (c.mode) {
        case ConditionMode::If:
            holds = p.flag;
            break;
        case ConditionMode::IfNot:
            holds = !p.flag;
            break;
        case ConditionMode::Greater:
            holds = p.number > c.threshold;
            break;
        case ConditionMode::Less:
            holds = p.number < c.threshold;
            break;
        case ConditionMode::Equals:
            // Both sides are rounded to whole numbers first, so a threshold of 2.6 matches a
            // parameter of 3.
            holds = std::lround(p.number) == std::lround(c.threshold);
            break;
        case ConditionMode::NotEqual:
            holds = std::lround(p.number) != std::lround(c.threshold);
            break;
        }
        if (!holds)
            return false;
    }
    return true;
}

// In a looping state the exit time comes round once per pass (2.3 means 0.3 into every pass
// from the third on); in a state that plays once it stays reached once passed.
bool Animator::ExitTimeReached(const AnimatorTransition& t, double before, double after) const {
    const double length = StateLength(current_.state);
    const double from = before / length - t.exitTime;
    const double to = after / length - t.exitTime;
    if (!controller_->states[static_cast<size_t>(current_.state)].loop)
        return to >= 0;
    // Counts as reached on the step where the whole part goes up. With a 2 second clip and exit
    // time 0.3, a step from 4.5 to 4.7 seconds gives 1.95 and 2.05, so the floor goes from 1 to 2.
    // The test on to rejects passes before the first one wanted: 2.3 gives negative values during
    // the first two.
    return to >= 0 && std::floor(to) > std::floor(from);
}

// The first match in list order wins, which is why FromJson moves the "Any" transitions to the
// front. before and after bound the current state's play time in this step.
const AnimatorTransition* Animator::ChooseTransition(double before, double after) const {
    for (const AnimatorTransition& t : controller_->transitions) {
        if (t.from == kAnyState ? t.to == current_.state : t.from != current_.state)
            continue; // "Any" transitions never restart the state they lead to
        // In a looping state the conditions must hold on the very step that crosses the exit time,
        // or the transition waits for the next pass. In a state that plays once they may become
        // true later.
        if (t.hasExitTime && !ExitTimeReached(t, before, after))
            continue;
        if (ConditionsHold(t))
            return &t;
    }
    return nullptr;
}

// Queues the events lying between before and the already advanced playing.time. An event exactly
// at the end of the range is left for the next step, so consecutive steps do not fire it twice.
void Animator::CollectEvents(const Playing& playing, double before) {
    const AnimationClip* clip = controller_->states[static_cast<size_t>(playing.state)].clip.get();
    if (!clip || clip->events.empty() || playing.time == before)
        return;
    // Each event fires once for every pass over its time in [from, to), however far the frame went.
    const double from = std::min(before, playing.time);
    const double to = std::max(before, playing.time);
    const double length = clip->length;
    const bool loop = controller_->states[static_cast<size_t>(playing.state)].loop;
    for (const AnimationEvent& event : clip->events) {
        if (!loop) {
            if (event.time >= from && event.time < to)
                pendingEvents_.push_back({event.time, &event});
            continue;
        }
        // Starts at the first pass whose event time is not before from. For a 2 second clip, an
        // event at 0.5 and a step from 4.4 to 4.6, ceil(1.95) gives pass 2, so the event fires at
        // 4.5; pass 3 at 6.5 ends the loop. Clamping to 0 leaves out passes before the start, and
        // the inner test catches rounding in the division.
        for (double pass = std::max(0.0, std::ceil((from - event.time) / length));
             event.time + pass * length < to; ++pass)
            if (event.time + pass * length >= from)
                pendingEvents_.push_back({event.time + pass * length, &event});
    }
}

// The order matters: events are collected before any state change, so those of a state being left
// still fire, and the pose is applied before handlers run, so what they play shows from the next
// step.
void Animator::Advance(float dt) {
    if (!EnsureReady())
        return;
    const float step = dt * speed;
    pendingEvents_.clear();
    double before = current_.time;
    current_.time = Advanced(current_, step);
    CollectEvents(current_, before);
    if (inTransition_) {
        const double nextBefore = next_.time;
        next_.time = Advanced(next_, step);
        CollectEvents(next_, nextBefore);
        // The absolute value lets a fade finish when speed is negative. The fade follows the
        // animator's speed but not the speeds of the two states, and it stands still at speed 0.
        fadeElapsed_ += std::abs(step);
        if (fadeElapsed_ >= fadeDuration_) {
            current_ = next_;
            // ChooseTransition must compare times of the state that has just become current; the
            // old state's time would give false exit time crossings.
            before = nextBefore;
            inTransition_ = false;
        }
    }
    // No transition is tried during a fade, so a trigger set meanwhile stays set until the fade
    // ends. The step that ends a fade may already start the next one.
    if (!inTransition_)
        if (const AnimatorTransition* t = ChooseTransition(before, current_.time)) {
            // Only the triggers tested by the chosen transition are used up; others remain for
            // later steps.
            for (const AnimatorCondition& c : t->conditions)
                if (controller_->parameters[static_cast<size_t>(c.parameter)].type ==
                    AnimatorParameterType::Trigger)
                    parameters_[static_cast<size_t>(c.parameter)].flag = false;
            StartTransition(t->to, t->duration);
        }
    ApplyPose();
    FireEvents();
}

// Samples with the state's own loop flag, which may differ from the clip's. poseA_ and poseB_ are
// members, so their storage is reused from step to step.
void Animator::ApplyPose() {
    auto sample = [this](const Playing& playing, AnimationPose::Values& out) {
        const AnimatorState& state = controller_->states[static_cast<size_t>(playing.state)];
        const float local = state.clip ? state.clip->LocalTime(playing.time, state.loop) : 0;
        pose_.Sample(static_cast<size_t>(playing.state), local, state.loop, out);
    };
    sample(current_, poseA_);
    if (inTransition_) {
        sample(next_, poseB_);
        // The weight is the elapsed share of the fade: 0.05 of 0.2 seconds gives 0.25. A fade
        // begun in this step has weight 0.
        pose_.Blend(poseA_, poseB_, std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f));
    }
    pose_.Apply(poseA_);
}

void Animator::FireEvents() {
    // A stable sort keeps events with equal times in the order they were collected, the current
    // state's before the next state's.
    std::stable_sort(pendingEvents_.begin(), pendingEvents_.end(),
                     [](const PendingEvent& a, const PendingEvent& b) { return a.time < b.time; });
    // Handlers may play states or register more handlers: work on copies.
    const std::vector<PendingEvent> events = pendingEvents_;
    for (const PendingEvent& pending : events) {
        const AnimationEventArgs args{pending.event->name, pending.event->stringParameter,
                                      pending.event->floatParameter};
        // Copied afresh for each event, so a handler registered during one event can be called for
        // the following one. The owner is checked right before the call, because an earlier
        // handler may have disabled or destroyed it.
        const std::vector<EventRegistration> handlers = handlers_;
        for (const EventRegistration& r : handlers)
            if (r.name == args.name && r.owner && r.owner->isActiveAndEnabled())
                r.handler(args);
    }
    std::erase_if(handlers_, [](const EventRegistration& r) { return !r.owner; });
}

// Duplicates are not filtered: registering the same handler twice calls it twice per event.
// Registrations belong to the animator and not to a controller, so they outlast a change of
// controller.
void Animator::RegisterEvent(Behaviour* owner, const std::string& eventName, EventHandler handler) {
    handlers_.push_back({owner, eventName, std::move(handler)});
}

// Removes all of the owner's registrations, whatever the event name, along with those whose owner
// is gone.
void Animator::UnregisterEvents(const Behaviour* owner) {
    std::erase_if(handlers_, [owner](const EventRegistration& r) { return !r.owner || r.owner == owner; });
}

// Loading here reports controller and binding errors at wake-up. A failure to get ready is not
// fatal, since later calls go through EnsureReady as well.
void Animator::Awake() {
    EnsureReady();
}

void Animator::OnEnable() {
    Engine::current().Service<AnimatorSystem>().Add(this);
}

void Animator::OnDisable() {
    // The system may be absent at this point, in which case there is nothing to leave.
    if (auto* system = Engine::current().FindService<AnimatorSystem>())
        system->Remove(this);
}

void Animator::Reflect(FieldVisitor& v) {
    // The visitor works on a copy so that a real change of name can be detected. Only then is the
    // controller dropped, including one given through SetController, and the next EnsureReady
    // loads the new one; an unchanged name keeps the playback state.
    std::string name = controllerName;
    v.Field("controller", name);
    if (name != controllerName) {
        controllerName = name;
        controller_.reset();
        ready_ = false;
        loadFailed_ = false;
    }
    v.Field("speed", speed);
}

} // namespace engine
