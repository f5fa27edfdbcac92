#pragma once

#include "game/components/BaseComponent.h"

#include <vector>

// A piece that slides both ways from startPosition: towards endPosition (progress up to 1) or
// towards endPositionPrev (progress down to -1).  It follows the finger's screen movement
// directly, with no easing, and stays where it is released.  The path slider puzzle lays new
// points under it as the piece travels and calls RecalculateDistAndDir.  Each frame's movement is
// scaled, axis by axis, by the coordinates of the nearest point of its lines, so lay the lines
// away from the parent's zero planes: a piece on x = 0 cannot move along x.
class SliderButton : public BaseComponent {
public:
    engine::Vec3 offset{0};
    engine::Vec3 screenPoint{0};
    engine::Vec3 targetPosition{0};
    engine::Vec3 startPosition{0};
    engine::Vec3 endPosition{0};
    engine::Vec3 direction{0};
    bool dragging = false;
    bool splitSnap = false;
    int splitParts = 2;
    bool moved = false;
    float startProgress = 0;
    float distance = 0;
    std::vector<float> snapPositions;
    engine::Vec3 endPositionPrev{0};
    engine::Vec3 directionPrev{0};
    float distancePrev = 0;
    engine::Vec3 currentScreenPos{0};
    engine::Vec3 movementCoefficient{0.025f, 0.025f, 0.025f};
    bool isOrientationXY = true;

    void Init() override;
    void Update() override;
    void OnColliderDown() override;
    void OnColliderUp() override;
    void OnEnabled(bool flag) override;

    // Heads for the point at progress on the end line (and is there at once when instant).
    void SetPositionFromProgress(bool instant);
    // The points have changed: head back to the start and measure both lines again.
    void RecalculateDistAndDir();
    // Ends any drag and puts the piece back at the start of its line on the next frame; the
    // player must grab it again.
    void ReturnToStart();

    // This frame's screen step that drives the piece: the finger's movement since the last frame
    // plus the grab offset, times the frame time.  Keeping the grab offset in every step makes a
    // piece held off its centre creep on under a still finger; the path puzzle's feel is tuned
    // with that creep, so it stays.
    engine::Vec3 DriftingScreenStep(const engine::Vec3& finger) const;

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "SliderButton"; }

private:
    void MeasureLines();
    engine::Vec3 FingerOnScreen() const;
    engine::Vec3 ClosestAxisPoint() const;
    void FollowFinger();
    void UpdateValue();
};
