#pragma once

#include "game/components/BaseComponent.h"

#include <string>
#include <vector>

// A drawer, lid, bolt or lever the player drags along a straight line between startPosition and
// endPosition (local positions in the parent's space).  It eases towards the finger, reports an
// Update every frame of a drag, may snap to fixed progress values when released, and answers a
// plain tap with a small nudge towards its far end and back.
class Slider : public BaseComponent {
public:
    engine::Vec3 offset{0};
    engine::Vec3 screenPoint{0};
    engine::Vec3 targetPosition{0};
    engine::Vec3 startPosition{0};
    engine::Vec3 endPosition{0};
    engine::Vec3 direction{0};
    engine::Vec3 velocity{0};
    std::string soundId = "Woosh";
    bool dragging = false;
    bool snap = false;
    bool splitSnap = false;
    int splitParts = 2;
    bool moved = false;
    float startProgress = 0;
    float progressTreshold = 0.01f;
    float tapSmoothing = 0;
    float reactionSize = 0.009f;
    float reactionSpeed = 0.2f;
    engine::Vec3 tapStartPosition{0};
    engine::Vec3 tapEndPosition{0};
    int snapPositon = 0;
    float smoothing = 0.1f;
    float distance = 0;
    std::vector<float> snapPositions;

    void Init() override;
    void Update() override;
    void OnColliderDown() override;
    void OnColliderUp() override;
    void OnEnabled(bool flag) override;
    void Finish() override;

    // Sets progress to the nearest snap position and tells the receivers (Snap).  value keeps the
    // dragged value; receivers read progress or snapPositon.
    void DoSnap();
    // Heads for the point at progress (and is there at once when instant).
    void SetPositionFromProgress(bool instant);
    // The nudge that shows a tapped slider can move: reactionSize of the line towards the far
    // end and back, reactionSpeed seconds each way.
    void OnTap();

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "Slider"; }

private:
    // The line's direction and length follow its ends, which puzzles may move at run time.
    void RefreshAxis();
    void UpdateProgressFromPosition();
    void UpdateValue();
    engine::Vec3 PointAtProgress(float at) const;
    void FollowFinger();
};
