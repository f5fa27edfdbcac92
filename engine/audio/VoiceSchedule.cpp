/*
 * Moves one voice between stopped, waiting and playing. The pause is a separate flag, so UnPause
 * resumes the same phase with the delay that was left.
 */
#include "engine/audio/VoiceSchedule.h"

#include <algorithm>

namespace engine {

void VoiceSchedule::Play() {
    phase_ = Phase::Playing;
    paused_ = false;
    delayLeft_ = 0;
}

void VoiceSchedule::PlayDelayed(double delay) {
    if (!(delay > kTimeEpsilon)) { // also a delay that is not a number
        Play();
        return;
    }
    phase_ = Phase::Waiting;
    paused_ = false;
    delayLeft_ = delay;
}

void VoiceSchedule::Stop() {
    phase_ = Phase::Stopped;
    paused_ = false;
    delayLeft_ = 0;
}

void VoiceSchedule::Pause() {
    if (phase_ != Phase::Stopped)
        paused_ = true;
}

bool VoiceSchedule::UnPause() {
    const bool was = paused_;
    paused_ = false;
    return was;
}

VoiceSchedule::Step VoiceSchedule::Advance(double seconds) {
    if (!active() || !(seconds > 0))
        return {};
    if (phase_ == Phase::Playing)
        return {seconds, false};
    delayLeft_ -= seconds;
    if (delayLeft_ > kTimeEpsilon)
        return {};
    // With 0.05 s of delay left, a step of 0.08 s starts the voice and reports 0.03 s played. A
    // remainder within the epsilon gives 0.
    const double overshoot = std::max(0.0, -delayLeft_);
    phase_ = Phase::Playing;
    delayLeft_ = 0;
    return {overshoot, true};
}

} // namespace engine
