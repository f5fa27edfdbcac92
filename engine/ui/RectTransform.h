#pragma once

#include "engine/core/Transform.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiParts.h"

#include <array>
#include <typeinfo>

namespace engine {

// The transform of a UI element: a rectangle placed by anchors in its parent's rectangle.
//
// The element's pivot sits at anchoredPosition from its anchor reference point (the anchors'
// point in the parent rect, interpolated by the pivot when the anchors are spread).  The size is
// the parent's size times (anchorMax - anchorMin) plus sizeDelta.  The Transform local position is
// kept equal to the pivot's place in the parent's local space, so under a screen-space canvas the
// world position is the pivot in screen pixels, and moving the transform (tweens of position or
// local position) moves the element: anchoredPosition follows such moves.  When the parent's
// rectangle changes, anchoredPosition stays and the element moves with its anchors.  A new element
// takes its first parent with its rect values as they are; on a later change of parent the
// element keeps its transform (and so, with worldPositionStays, its place on screen) and its
// anchored position is re-read from there.
class RectTransform final : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    RectTransform();
    // The transform as a RectTransform, or null (a cheap check, for walks over many elements).
    static RectTransform* From(Transform* t) {
        return t && typeid(*t) == typeid(RectTransform) ? static_cast<RectTransform*>(t) : nullptr;
    }
    static const RectTransform* From(const Transform* t) {
        return t && typeid(*t) == typeid(RectTransform) ? static_cast<const RectTransform*>(t) : nullptr;
    }
    const char* typeName() const override { return "RectTransform"; }
    // Scene files give the rect values here; they win over a "transform" position.
    void Reflect(FieldVisitor& v) override;

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const;
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);

    // Edges relative to the anchors: the lower-left and upper-right corners of the rect.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);

    // The rectangle in local space, relative to the pivot.
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    // Makes the rect this size along an axis, whatever the anchors (sizeDelta absorbs it).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetSize(Vec2 size);

    // World (screen) corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> GetWorldCorners() const;
    // The screen-aligned bounds of the world corners.
    Rect worldRect() const;
    // Exact for rotated and scaled elements; false for a zero-scaled one.
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    // How a backend draws the element: its screen rect before rotation, the rotation about the
    // pivot (anticlockwise, about the view axis) and the screen pixels per unit along its axes.
    // A mirrored element is drawn unmirrored.  With space, the placement is in that space instead
    // of the world's (a world canvas's plane).
    struct ScreenPlacement {
        Rect rect;
        float rotationDegrees = 0;
        Vec2 pivot{0.5f, 0.5f};
        Vec2 scale{1, 1};
    };
    ScreenPlacement screenPlacement(const Mat4* space = nullptr) const;

protected:
    void OnTransformChanged() override;

private:
    friend const UiParts& UiPartsOf(const RectTransform& element);
    Rect ParentRect() const;
    Vec2 AnchorReference() const;
    Rect ComputeRect() const;
    // Catches up with a parent change the transform was not told about (objects are created
    // straight under their parent).
    void Sync() const;
    void AdoptParent();
    // Places the element from its rect values and lets its children follow.
    void Relayout();
    void UpdateRect();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{0, 0};
    Vec2 sizeDelta_{100, 100};
    Rect rect_;
    Vec2 placedLocal_{0, 0};                  // the local position this element last knew
    const Transform* placedParent_ = nullptr; // the parent it last laid itself out in
    bool adopted_ = false;                    // has had a parent
    mutable UiParts parts_;
};

} // namespace engine
