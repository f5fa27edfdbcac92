#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

#include <string>

namespace engine {
class Image;
}
class BaseComponent;
class Inventory;
class Slot;

// The widget of one item type in the bar: its picture in the slot and a drag image that flies in
// on pick-up, follows the finger while dragged (onto another item to combine, onto a tap target or
// a character to use) and returns when dropped elsewhere.  Selectable items are tapped to hold
// them up instead.  Hints and the tutorial make the picture pulse.
class InventoryItem : public engine::Behaviour {
public:
    static constexpr float dragImageAlpha = 0.7f;
    static constexpr float distanceNorm = 1000;
    static constexpr float RAY_LENGTH = 100;
    static const engine::Vec3 dragOffset;

    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> dragImage;
    std::string type;
    int quantity = 0;
    engine::Ref<Slot> slot;
    bool active = false;
    float scale = 1.2f;
    float scaleSpeed = 0.4f;
    bool selectable = false;
    bool selected = false;
    bool canDrag = true;
    bool isDragging = false;
    engine::Ref<InventoryItem> itemUnderDragImage;
    engine::Ref<Inventory> inventory;
    engine::Vec3 indicatorTargetPosition{0};
    engine::Vec2 dragStartPosition{0};
    // The tap target or character the item is being used on.
    engine::Ref<BaseComponent> useTarget;

    void SetData(Inventory* bar, const std::string& itemType, Slot* itemSlot, bool isSelectable);
    // The pick-up flight from a screen point into the slot.
    void Collect(const engine::Vec3& start);
    void Add();
    void ReduceAmount();
    void Select();
    void DeSelect(bool fireEvent);
    // Ends a drag where the finger last was (a release does this).
    void Drop();
    // The hint pulse.  resetState is taken for the callers that pass it and changes nothing.
    void Activate();
    void Deactivate(bool resetState = false);
    // The tutorial's demonstration: the drag image slides to a screen point, again and again.
    void StartUseIndicator(const engine::Vec3& target);
    void StopUseIndicator();
    void SetPostion(const engine::Vec3& localPosition);

    // Told by the dragged item when its drag image comes over or leaves this one.
    void DragEnter();
    void DragExit();

    bool receivesPointerEvents() const override { return true; }
    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void Update() override;
    void OnDisable() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "InventoryItem"; }

private:
    void StartDrag(engine::Vec2 finger);
    void DragStep(engine::Vec2 finger);
    void DropAt(engine::Vec2 finger);
    void CancelDrag();
    // The accepting tap target or character under a screen point, or null.
    BaseComponent* UseTargetUnder(engine::Vec2 point) const;
    void UseOnTarget(BaseComponent* target);
    void UseAnimationComplete();
    void CollectionComplete();
    void DropComplete();
    void ZoomIn();
    void ZoomOut();
    void Slide();
    void ShowDragImage(bool show);
    void SetDragImageAlpha(float alpha);
    void SetImageAlpha(float alpha);
    void StopUseFade();

    engine::Vec2 lastFinger_{0};
    // One handle per animation, so that stopping one never cuts another short.
    engine::TweenHandle flightGrow_;
    engine::TweenHandle flightSettle_;
    engine::TweenHandle flightMove_;
    engine::TweenHandle returnMove_;
    engine::TweenHandle useGrow_;
    engine::TweenHandle useFade_;
    engine::TweenHandle pulse_;
    engine::TweenHandle indicator_;
    bool pulseGrowing_ = false;
};
