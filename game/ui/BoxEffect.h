#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
} // namespace engine
class IEffectParent;

// The box reveal every panel shares: two rules appear on the centre line, grow to full width,
// part to the top and bottom while the mask holding the content opens between them; faint outer
// rules drift in and fade up.  Hiding closes the mask and the rules back onto the centre line.
class BoxEffect : public engine::Behaviour {
public:
    static constexpr float SPEED = 0.3f;
    static constexpr float DELAY = 0.2f;
    static constexpr float BASE_LINE_ALPHA = 0.44f;
    static constexpr float LINE_OFFSET = 20;

    engine::Ref<engine::GameObject> bottomLine;
    engine::Ref<engine::GameObject> topLine;
    // Both or neither: the outer rules are skipped unless both exist.
    engine::Ref<engine::Image> bottomOuterLine;
    engine::Ref<engine::Image> topOuterLine;
    engine::Ref<engine::RectTransform> mask;
    engine::Vec2 maskSize{0, 0};
    float linePosition = 0;
    float bottomLinePosition = 0;
    float lineOuterPosition = 0;
    bool shown = false;
    bool hiding = false;
    // Lets a tap on the box announce BoxTapped (the tutorial waits for it).
    bool tapEnabled = false;

    // Records the open layout and collapses the box; later calls do nothing.
    void Init();
    void SetParent(IEffectParent* parent);
    // Restarts the reveal from the collapsed box, whatever it was doing.
    void Show(float delay, float speedMultiplier);
    // True when a hide started: not when one is running, nor (with waitForShow) before the
    // reveal has completed.
    bool Hide(bool waitForShow);
    // Ends every animation of the box where it is, with no callback (an instant close).
    void Stop();
    void Tapped(const engine::PointerEventData& eventData);

    bool receivesPointerEvents() const override { return tapEnabled; }
    void OnPointerClick(const engine::PointerEventData& eventData) override { Tapped(eventData); }

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "BoxEffect"; }

private:
    bool HasOuterLines() const { return bottomOuterLine && topOuterLine; }
    // The box's own object, the mask and the two rules; KillTweens adds the outer rules.
    void KillFrameTweens();
    void KillTweens();
    void SetMaskHeight(float height);
    void Shown();
    void Hidden();
    IEffectParent* parent() const;

    IEffectParent* parent_ = nullptr;
    // Guards parent_ when the parent is a component (every parent of the game is).
    engine::Ref<engine::Component> parentComponent_;
    bool parentIsComponent_ = false;
    bool inited_ = false;
};
