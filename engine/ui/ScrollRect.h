#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;

// A scroll view: dragging moves the content inside the viewport along the enabled axes.
// Clamped movement keeps the content covering the viewport (content smaller than the viewport
// stays at its pivot side); after a release the content glides on and slows down when inertia
// is on.  Normalized positions run 0 (bottom, left) to 1 (top, right).
class ScrollRect : public Behaviour {
public:
    enum class MovementType { Unrestricted, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport; // its own element when left empty
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    bool inertia = true;
    float decelerationRate = 0.135f; // share of the speed left after one second

    const char* typeName() const override { return "ScrollRect"; }
    void Reflect(FieldVisitor& v) override;

    Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = Vec2(0); }
    bool isDragging() const { return dragging_; }

    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);

    bool receivesPointerEvents() const override { return true; }
    void OnPointerDown(const PointerEventData&) override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void LateUpdate() override;

private:
    RectTransform* View() const;
    // The content's bounds in viewport space, grown to the viewport's size around the content's
    // pivot when it is smaller.
    Rect ContentBounds() const;
    // The step that brings the content back inside the clamping limits.
    Vec2 ClampOffset() const;
    Vec2 PointerInView(Vec2 screenPoint) const;
    Vec2 ContentPositionInView() const;
    // Moves the content by a step given in viewport space.
    void MoveContent(Vec2 step);
    void SetNormalizedAxis(int axis, float value);

    bool dragging_ = false;
    Vec2 velocity_{0, 0};
    Vec2 pointerStart_{0, 0};
    Vec2 contentStart_{0, 0};
    Vec2 previousPosition_{0, 0};
};

} // namespace engine
