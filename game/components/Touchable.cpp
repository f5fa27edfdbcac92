/*
 * Turns a press or release on a scene object into the action chosen by touchableType, then runs a
 * shared completion. OpenView acts on release and the other types on press, and both paths ask
 * IgnoresPointer first. A refused action returns before CompleteAction, so nothing is switched and
 * no Action event goes out. UseDroppedItem goes straight to the completion.
 */
#include "game/components/Touchable.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/components/DecimalId.h"
#include "game/components/GameSound.h"
#include "game/components/Removable.h"
#include "game/components/SceneServices.h"
#include "game/core/GameServices.h"
#include "game/core/ILevel.h"

#include <optional>

namespace {
constexpr float ACTION_SOUND_VOLUME = 0.5f;

// Without a HUD the position is zero, so callers need no check of their own.
engine::Vec3 CanvasPositionOf(const engine::Transform* transform) {
    return Services().hudFeedback ? Services().hudFeedback->WorldToCanvasPosition(transform->position())
                                  : engine::Vec3(0);
}
} // namespace

bool Touchable::IgnoresPointer() const {
    return !isEnabled || (Services().gestures && Services().gestures->IsGestureActive()) || IsPointerOverUI();
}

void Touchable::OnColliderDown() {
    if (touchableType == TouchableType::OpenView || IgnoresPointer())
        return;
    TapAction();
}

void Touchable::OnColliderUp() {
    if (touchableType != TouchableType::OpenView || IgnoresPointer())
        return;
    // The completion below runs even when there is no level to open the view.
    if (ILevel* level = Services().level.get())
        level->OpenView(viewId, false);
    CompleteAction();
}

void Touchable::TapAction() {
    switch (touchableType) {
    case TouchableType::Removeable:
        // An object with no Removable still completes its action.
        if (auto* removable = gameObject()->GetComponent<Removable>())
            removable->Remove();
        break;
    case TouchableType::Moveable:
        if (auto* removable = gameObject()->GetComponent<Removable>())
            removable->Move();
        break;
    case TouchableType::Pickable: {
        // A child named HintLocation takes the place of the object's own position as the point
        // handed to the inventory.
        engine::Transform* from = transform()->Find("HintLocation");
        if (Services().inventory)
            Services().inventory->CollectItem(itemId, CanvasPositionOf(from ? from : transform()), false,
                                              false);
        break;
    }
    case TouchableType::Collectable: {
        // A memory id that is not a number is a content fault; collecting "memory 0" instead
        // would hand out the wrong memory, so the tap is refused.
        const std::optional<int> memoryId = ParseDecimalId(itemId);
        if (!memoryId) {
            engine::Log::Warning("Touchable " + componentId + ": memory id \"" + itemId +
                                 "\" is not a number");
            return;
        }
        if (Services().hudFeedback)
            Services().hudFeedback->CollectMemory(*memoryId, CanvasPositionOf(transform()));
        break;
    }
    case TouchableType::UseTarget:
        // The type selected in the inventory must equal itemId; otherwise the target stays as it
        // was, ready for another tap.
        if (!Services().inventory || Services().inventory->GetSelectedItemType() != itemId)
            return;
        if (removeUsedItem)
            Services().inventory->RemoveItemOfType(itemId);
        break;
    case TouchableType::Normal:
    case TouchableType::OpenView:
        break;
    }
    CompleteAction();
}

// Compares no item type and takes nothing out of the inventory: removeUsedItem counts only on the
// tap path.
void Touchable::UseDroppedItem() {
    CompleteAction();
}

void Touchable::CompleteAction() {
    if (!soundId.empty())
        PlayGameSound(soundId, ACTION_SOUND_VOLUME, true);
    if (targetObject)
        targetObject->SetActive(activateTargetObject);
    if (targetScript)
        targetScript->Enable(enableTargetScript, true);
    // This flag and destroyAfterAction start out true, so a touchable works once unless its data
    // says otherwise.
    if (disableAfterAction)
        Enable(false, true);
    if (destroyAfterAction)
        Kill(!fade);
    // Goes out last, so receivers find the target object and script already switched.
    DispatchEvent(ComponentEventType::Action, itemUsed);
}

void Touchable::Reflect(engine::FieldVisitor& v) {
    BaseComponent::Reflect(v);
    // The names stand in the order of the enum's numbers, with UseTarget at index 3; a change to
    // one list needs the same change in the other.
    v.Field("touchableType", touchableType,
            {"Removeable", "Pickable", "Collectable", "UseTarget", "Normal", "OpenView", "Moveable"});
    v.Field("fade", fade);
    v.Field("destroyAfterAction", destroyAfterAction);
    v.Field("disableAfterAction", disableAfterAction);
    v.Field("soundId", soundId);
    v.Field("itemId", itemId);
    v.Field("itemUsed", itemUsed);
    v.Field("viewId", viewId);
    v.Field("targetObject", targetObject);
    v.Field("targetScript", targetScript);
    v.Field("activateTargetObject", activateTargetObject);
    v.Field("enableTargetScript", enableTargetScript);
    v.Field("removeUsedItem", removeUsedItem);
}
