#pragma once

namespace engine {

// The play/wait/pause/stop life of one voice, kept the same way by every device.  Time only
// moves through Advance; a device that plays for real asks it when a delayed start is due.
class VoiceSchedule {
public:
    // Positions and delays closer than this to their end count as reached, so that a clip is
    // over after exactly its length in fixed frame steps despite rounding in the sums.
    static constexpr double kTimeEpsilon = 1e-6;

    void Play();
    void PlayDelayed(double delay);
    void Stop();
    void Pause();
    // Returns whether the voice was paused.
    bool UnPause();

    struct Step {
        double playedSeconds = 0; // how much of the step the voice spent playing
        bool started = false;     // the delay ran out during this step
    };
    Step Advance(double seconds);

    bool stopped() const { return phase_ == Phase::Stopped; }
    bool waiting() const { return phase_ == Phase::Waiting; }
    bool started() const { return phase_ == Phase::Playing; }
    bool paused() const { return paused_; }
    // Playing or waiting to play, and not paused.
    bool active() const { return phase_ != Phase::Stopped && !paused_; }

private:
    enum class Phase { Stopped, Waiting, Playing };
    Phase phase_ = Phase::Stopped;
    bool paused_ = false;
    double delayLeft_ = 0;
};

} // namespace engine
