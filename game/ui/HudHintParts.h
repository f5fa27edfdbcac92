#pragma once

namespace engine {
class GameObject;
}

// What the HUD needs of the hint subsystem, which lives on scene objects the HUD names.

// The arrow that points at the next thing to do.
class IHintArrow {
public:
    virtual ~IHintArrow() = default;
    // Lets the arrow show (true) or keeps it hidden while the HUD is away (false).
    virtual void Activate(bool flag) = 0;
    virtual void PointAt(engine::GameObject* target, bool targetIsUI) = 0;
    virtual void Hide() = 0;
    // What the arrow points at while it shows, else null.
    virtual engine::GameObject* PointedAt(bool& targetIsUI) const = 0;
};

// The periodic attention cue on the help button.
class IAttentionCue {
public:
    virtual ~IAttentionCue() = default;
    virtual void Pause(bool paused) = 0;
    virtual void RestartTimer() = 0;
};

// The hint list and the hints themselves.
class IHintService {
public:
    virtual ~IHintService() = default;
    virtual void UpdateHintsList() = 0;
    // Developer shortcut: skips the current puzzle when it may be skipped, else shows the next
    // hint when there is one, without paying for it.
    virtual void ShowFreeHint() = 0;
};
