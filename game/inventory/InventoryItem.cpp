/*
 * Carries one item from pick-up to use. SetData comes first, then Collect flies the drag image in,
 * and CollectionComplete counts the item and allows dragging. A press starts a drag, or toggles
 * the selection of a selectable item; the release tries a combination, then a target in the world,
 * and otherwise sends the picture back. Flight, drag and use indicator share the one drag image,
 * so each stops the tweens that could disturb it. DropComplete restores the resting state after a
 * cancelled, returned or used drag.
 */
#include "game/inventory/InventoryItem.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/audio/Sounds.h"
#include "game/components/Character.h"
#include "game/components/Touchable.h"
#include "game/core/EventManager.h"
#include "game/core/Model.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/ItemPicture.h"
#include "game/inventory/Slot.h"
#include "game/platform/AnalyticsManager.h"
#include "game/world/Chapter.h"
#include "game/world/Level.h"

#include <glm/geometric.hpp>

using Inv = EventManager::InventoryEventType;

namespace {
constexpr float kFlightStartScale = 0.5f;
constexpr float kFlightPeakScale = 1.3f;
constexpr float kFlightScaleTime = 0.3f;
// Two scale steps of 0.3 come first, so the picture has grown and settled by the time it moves.
constexpr float kFlightMoveDelay = 0.6f;
constexpr float kUseScale = 1.7f;
constexpr float kUseTime = 0.2f;
constexpr float kIndicatorTime = 1;

void PlaySound(const std::string& id, float volume, bool randomPitch) {
    if (Sounds::instance)
        Sounds::instance->Play(id, volume, randomPitch);
}

engine::Transform* TransformOf(const engine::Ref<engine::Image>& picture) {
    return picture ? picture->transform() : nullptr;
}
} // namespace

// Holds the picture away from the finger. Items and targets are looked up at this shifted point
// too: a finger at (100, 200) tests (100, 260).
const engine::Vec3 InventoryItem::dragOffset{0, 60, 0};

void InventoryItem::SetData(Inventory* bar, const std::string& itemType, Slot* itemSlot, bool isSelectable) {
    inventory = bar;
    type = itemType;
    slot = itemSlot;
    selectable = isSelectable;
    // Without a chapter or level the picture is looked up under number 0.
    const int chapter = Chapter::instance ? Chapter::instance->id : 0;
    const int level = Level::instance ? Level::instance->id : 0;
    const ItemPicture picture = ItemPicture::Find(chapter, level, type);
    for (engine::Image* picturePart : {image.get(), dragImage.get()}) {
        if (!picturePart)
            continue;
        picturePart->SetSprite(picture.sprite, picture.size);
        picturePart->SetNativeSize();
    }
    // The resting picture stays hidden while the drag image flies in; CollectionComplete shows it.
    if (image)
        image->SetEnabled(false);
    transform()->SetLocalScale(engine::Vec3(Config::baseUIScale));
}

void InventoryItem::Collect(const engine::Vec3& start) {
    engine::Transform* drag = TransformOf(dragImage);
    if (!drag)
        return;
    canDrag = false;
    // A pick-up whose flight is cut short by the next one of the same type still counts.
    if (flightMove_.IsActive())
        Add();
    // The interrupted flight was counted just above, so it must not reach CollectionComplete as
    // well. Two quick pick-ups of one type thus give 1 at the interruption and 2 on landing.
    flightGrow_.Kill();
    flightSettle_.Kill();
    flightMove_.Kill();
    // A surviving item may come back while its last use was still fading its drag image out.
    StopUseFade();
    indicator_.Kill();
    SetDragImageAlpha(1);
    ShowDragImage(true);
    drag->SetPosition(engine::Vec3(start.x, start.y, 0));
    drag->SetLocalScale(engine::Vec3(kFlightStartScale));
    flightGrow_ =
        engine::Tween::Scale(drag, kFlightPeakScale, kFlightScaleTime).SetEase(engine::Ease::OutBack);
    // Waits for the growth to end: the scale runs from 0.5 to 1.3, then back to 1.
    flightSettle_ = engine::Tween::Scale(drag, 1.0f, kFlightScaleTime)
                        .SetDelay(kFlightScaleTime)
                        .SetEase(engine::Ease::OutBack);
    // The local origin is the drag image's rest place, which CancelDrag and the return flight use
    // as well.
    flightMove_ = engine::Tween::MoveLocal(drag, engine::Vec3(0), Config::inventoryItemCollectTime)
                      .SetDelay(kFlightMoveDelay)
                      .SetEase(engine::Ease::OutSine)
                      .OnComplete([this] { CollectionComplete(); });
}

// The count, the drag permission and the pictures are all up to date before the event, so
// listeners see a finished pick-up.
void InventoryItem::CollectionComplete() {
    Add();
    canDrag = true;
    if (slot)
        slot->Open(true);
    if (image)
        image->SetEnabled(true);
    ShowDragImage(false);
    EventManager::FireInventoryEvent(Inv::CollectComplete, this);
    if (inventory)
        inventory->ArrangeSlots();
}

void InventoryItem::Add() {
    ++quantity;
    if (slot)
        slot->SetQuantity(quantity);
}

// Using one of two leaves 1 and the item stays; using the last gives 0 and the bar destroys it.
// Callers should therefore do nothing more with the item after this.
void InventoryItem::ReduceAmount() {
    --quantity;
    if (slot)
        slot->SetQuantity(quantity);
    if (quantity <= 0 && inventory)
        inventory->RemoveItemOfType(type);
}

// canDrag blocks a new drag while the item flies in, returns or is being used. Selectable items
// are never dragged, and each press toggles them whatever canDrag says.
void InventoryItem::OnPointerDown(const engine::PointerEventData& data) {
    if (canDrag && !isDragging && !selectable) {
        StartDrag(data.position);
        return;
    }
    if (!selectable)
        return; // flying in, returning or being used
    if (selected)
        DeSelect(true);
    else
        Select();
    PlaySound("Click", 1, false);
}

// DragStep also refreshes itemUnderDragImage, which DropAt uses as the partner for a combination.
void InventoryItem::OnPointerUp(const engine::PointerEventData& data) {
    if (!isDragging)
        return;
    // The release may have moved since the last frame's drag step.
    DragStep(data.position);
    DropAt(data.position);
    isDragging = false;
}

void InventoryItem::Update() {
    if (isDragging)
        DragStep(engine::Input::current().pointerPosition());
}

// A hidden bar gets no release: a drag under way is called off and the item is back in its slot.
void InventoryItem::OnDisable() {
    if (isDragging)
        CancelDrag();
}

// Ends the drag without a combination, a use or a return flight. The neighbour's slot is restored,
// and selectedItem is cleared only if it is still this item.
void InventoryItem::CancelDrag() {
    isDragging = false;
    if (InventoryItem* under = itemUnderDragImage.get())
        under->DragExit();
    itemUnderDragImage.Reset();
    if (inventory && inventory->selectedItem == this)
        inventory->selectedItem.Reset();
    if (engine::Transform* drag = TransformOf(dragImage))
        drag->SetLocalPosition(engine::Vec3(0));
    DropComplete();
}

void InventoryItem::Select() {
    // Has to end the pulse, or the next ZoomIn would put the slot back to Active and hide the
    // selection.
    Deactivate();
    selected = true;
    if (slot)
        slot->SetState(Slot::SlotState::Selected);
    EventManager::FireInventoryEvent(Inv::Select, this);
}

void InventoryItem::DeSelect(bool fireEvent) {
    selected = false;
    if (slot)
        slot->SetState(Slot::SlotState::Full);
    if (fireEvent)
        EventManager::FireInventoryEvent(Inv::Deselect, this);
}

void InventoryItem::StartDrag(engine::Vec2 finger) {
    // This can hide the drag image, so it comes before the image is shown for the drag.
    StopUseIndicator();
    StopUseFade();
    SetDragImageAlpha(1);
    // Stays false until DropComplete, so no second drag can begin during the return or the use
    // animation.
    canDrag = false;
    isDragging = true;
    if (inventory)
        inventory->selectedItem = this;
    const engine::Vec3 at = engine::Vec3(finger, 0) + dragOffset;
    if (engine::Transform* drag = TransformOf(dragImage)) {
        drag->SetPosition(at);
        drag->SetLocalScale(engine::Vec3(1));
    }
    ShowDragImage(true);
    dragStartPosition = engine::Vec2(at);
    lastFinger_ = finger;
    // The picture left in the slot is dimmed while the drag image has full alpha; DropComplete
    // undoes it.
    SetImageAlpha(dragImageAlpha);
    // Goes before Open, because ending a growing pulse may set the slot to Full.
    Deactivate();
    if (slot)
        slot->Open(false);
    transform()->SetAsLastSibling();
    PlaySound("Click", 1, false);
    EventManager::FireInventoryEvent(Inv::Select, this);
}

void InventoryItem::DragStep(engine::Vec2 finger) {
    lastFinger_ = finger;
    const engine::Vec3 at = engine::Vec3(finger, 0) + dragOffset;
    if (engine::Transform* drag = TransformOf(dragImage))
        drag->SetPosition(at);
    // This item is left out, as it would otherwise be found under its own picture.
    InventoryItem* under = inventory ? inventory->GetItemUnderPosition(engine::Vec2(at), this) : nullptr;
    // Nothing changes while the picture stays over the same item, so DragEnter and DragExit run
    // once per change, with the old neighbour's exit first.
    if (under == itemUnderDragImage.get())
        return;
    if (InventoryItem* previous = itemUnderDragImage.get())
        previous->DragExit();
    if (under)
        under->DragEnter();
    itemUnderDragImage = under;
}

void InventoryItem::DragEnter() {
    Deactivate();
    if (slot)
        slot->Open(false);
}

// Goes back to the look that fits the item's own flag, so a selected neighbour stays marked.
void InventoryItem::DragExit() {
    if (slot)
        slot->SetState(selected ? Slot::SlotState::Selected : Slot::SlotState::Full);
}

void InventoryItem::Drop() {
    DropAt(lastFinger_);
}

// The order decides when several outcomes are possible: an item under the picture that forms a
// pair wins over a target in the world. CombineItems accepts a null partner and returns false for
// it.
void InventoryItem::DropAt(engine::Vec2 finger) {
    if (inventory && inventory->CombineItems(this, itemUnderDragImage.get()))
        return; // both items have left the bar
    if (InventoryItem* under = itemUnderDragImage.get())
        under->DragExit();
    itemUnderDragImage.Reset();
    if (BaseComponent* target = UseTargetUnder(finger + engine::Vec2(dragOffset))) {
        UseOnTarget(target);
        return;
    }
    if (inventory)
        inventory->selectedItem.Reset();
    engine::Transform* drag = TransformOf(dragImage);
    if (!drag) {
        DropComplete();
        return;
    }
    // The return time grows with the distance: at distanceNorm it takes exactly
    // inventoryItemReturnTime, at half of that half the time.
    const float pixels = glm::length(engine::Vec2(drag->position() - transform()->position()));
    returnMove_ = engine::Tween::MoveLocal(drag, engine::Vec3(0),
                                           pixels / distanceNorm * Config::inventoryItemReturnTime)
                      .SetEase(engine::Ease::OutCubic)
                      .OnComplete([this] { DropComplete(); });
}

// Examines just the object the ray reports. A Touchable must be an enabled use target asking for
// this type; if it does not qualify, an enabled Character on the same object may still take the
// item. Null means there is nothing to use it on.
BaseComponent* InventoryItem::UseTargetUnder(engine::Vec2 point) const {
    engine::Camera* camera = engine::Camera::main();
    if (!camera)
        return nullptr;
    const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(point), RAY_LENGTH);
    engine::GameObject* object = hit ? hit->gameObject() : nullptr;
    if (!object)
        return nullptr;
    if (auto* target = object->GetComponent<Touchable>();
        target && target->touchableType == Touchable::TouchableType::UseTarget && target->isEnabled &&
        target->itemId == type)
        return target;
    if (auto* character = object->GetComponent<Character>();
        character && character->isEnabled && character->itemToGive == type)
        return character;
    return nullptr;
}

void InventoryItem::UseOnTarget(BaseComponent* target) {
    // Kept in a member because the target is needed again only when the animation ends.
    useTarget = target;
    engine::Transform* drag = TransformOf(dragImage);
    useGrow_ =
        engine::Tween::Scale(drag, kUseScale, kUseTime).SetEase(engine::Ease::OutBack).OnComplete([this] {
            UseAnimationComplete();
        });
    if (engine::Image* picture = dragImage.get())
        useFade_ = engine::Tween::To<float>(
                       picture, [picture] { return picture->alpha(); },
                       [picture](float a) { picture->SetAlpha(a); }, 0.0f, kUseTime)
                       .SetDelay(kUseTime);
    // With no picture to animate, the use takes effect at once.
    if (!drag)
        UseAnimationComplete();
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::USE_ITEM + type);
}

void InventoryItem::UseAnimationComplete() {
    BaseComponent* target = useTarget.get();
    useTarget.Reset();
    // A null target makes both casts null, so nothing is used up and the item simply returns to
    // its slot.
    auto* character = dynamic_cast<Character*>(target);
    auto* tapTarget = dynamic_cast<Touchable*>(target);
    // Worked out before the target acts, so whatever the interaction does to the target cannot
    // change the answer. A character always takes the item, a Touchable only with removeUsedItem
    // set.
    const bool consumed = character || (tapTarget && tapTarget->removeUsedItem);
    // Code run by the target can ask the bar for the selected type and gets this item; the
    // selection ends right after.
    if (inventory)
        inventory->selectedItem = this;
    if (character) {
        character->Interact();
    } else if (tapTarget) {
        tapTarget->itemUsed = type;
        tapTarget->UseDroppedItem();
    }
    if (inventory)
        inventory->selectedItem.Reset();
    // Comes before ReduceAmount, which may remove the item: with quantity 1, Drop is fired first
    // and the item is destroyed afterwards.
    DropComplete();
    if (consumed)
        ReduceAmount();
}

// canDrag is set and the pictures are restored before the Drop event, so listeners meet an item at
// rest.
void InventoryItem::DropComplete() {
    canDrag = true;
    ShowDragImage(false);
    StopUseFade();
    SetDragImageAlpha(1);
    if (engine::Transform* drag = TransformOf(dragImage))
        drag->SetLocalScale(engine::Vec3(1));
    SetImageAlpha(1);
    if (slot)
        slot->Close();
    EventManager::FireInventoryEvent(Inv::Drop, this);
}

// The flag keeps a repeated call from restarting a pulse that is already running.
void InventoryItem::Activate() {
    if (active)
        return;
    active = true;
    ZoomIn();
}

// A pulse stopped while growing turns round at once; one stopped while shrinking finishes its
// shrink.  Either way it rests at full size with the slot back from its highlight.
void InventoryItem::Deactivate(bool) {
    if (!active)
        return;
    active = false;
    if (pulseGrowing_)
        ZoomOut();
}

// ZoomIn and ZoomOut start each other on completion and share one tween handle, so each kills the
// running half before starting its own.
void InventoryItem::ZoomIn() {
    pulse_.Kill();
    pulseGrowing_ = true;
    pulse_ = engine::Tween::Scale(TransformOf(image), scale, scaleSpeed)
                 .SetEase(engine::Ease::OutCubic)
                 .OnComplete([this] { ZoomOut(); });
    if (slot)
        slot->SetState(Slot::SlotState::Active);
}

void InventoryItem::ZoomOut() {
    pulse_.Kill();
    pulseGrowing_ = false;
    pulse_ = engine::Tween::Scale(TransformOf(image), 1.0f, scaleSpeed)
                 .SetEase(engine::Ease::OutCubic)
                 .OnComplete([this] {
                     // This is where the pulse ends after Deactivate: with active false no new
                     // growth starts.
                     if (active)
                         ZoomIn();
                 });
    // Touches the slot only if it still shows the pulse, so a Selected or opened slot keeps its
    // state.
    if (slot && slot->state == Slot::SlotState::Active)
        slot->SetState(Slot::SlotState::Full);
}

void InventoryItem::StartUseIndicator(const engine::Vec3& target) {
    indicatorTargetPosition = target;
    SetDragImageAlpha(dragImageAlpha);
    Slide();
}

// Starts itself again on completion, so the demonstration repeats until indicator_ is killed. Each
// round reads the resting picture's position anew and so follows a slot that has moved.
void InventoryItem::Slide() {
    engine::Transform* drag = TransformOf(dragImage);
    engine::Transform* picture = TransformOf(image);
    if (!drag || !picture)
        return;
    indicator_.Kill();
    drag->SetPosition(picture->position());
    ShowDragImage(true);
    indicator_ = engine::Tween::Move(drag, indicatorTargetPosition, kIndicatorTime)
                     .SetEase(engine::Ease::OutCubic)
                     .OnComplete([this] { Slide(); });
}

// Only the demonstration's own slide stops: a pick-up flight running meanwhile still lands.
void InventoryItem::StopUseIndicator() {
    if (!indicator_.IsActive())
        return;
    indicator_.Kill();
    ShowDragImage(false);
    SetDragImageAlpha(1);
}

void InventoryItem::SetPostion(const engine::Vec3& localPosition) {
    transform()->SetLocalPosition(localPosition);
}

void InventoryItem::ShowDragImage(bool show) {
    if (engine::Image* picture = dragImage.get())
        picture->gameObject()->SetActive(show);
}

void InventoryItem::SetDragImageAlpha(float alpha) {
    if (engine::Image* picture = dragImage.get())
        picture->SetAlpha(alpha);
}

void InventoryItem::SetImageAlpha(float alpha) {
    if (engine::Image* picture = image.get())
        picture->SetAlpha(alpha);
}

// Callers do this before setting the alpha back to 1, since a running fade would write its own
// value over it.
void InventoryItem::StopUseFade() {
    useFade_.Kill();
}

void InventoryItem::Reflect(engine::FieldVisitor& v) {
    v.Field("image", image);
    v.Field("dragImage", dragImage);
    v.Field("scale", scale);
    // The pulse passes this to its tweens as the duration, so a larger value makes it slower.
    v.Field("scaleSpeed", scaleSpeed);
}
