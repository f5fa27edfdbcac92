/*
 * Runs a close-up from opening to closing. Open only marks the view and, for a popup, schedules
 * the item; touch is turned on later by Shown and off again by Close. Init ends in Close, so a
 * view starts out in the same state as one that has been left. A popup item is moved in front of
 * the camera when it appears and returns to the place recorded in Awake when it is hidden.
 */
#include "game/components/View.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/components/SceneServices.h"
#include "game/core/GameServices.h"
#include "game/core/ILevel.h"
#include "game/interaction/Interactable.h"

namespace {
// Invoke and CancelInvoke are given this same name, which is how a pending appearance is found and
// called off.
constexpr const char* POPUP_APPEARANCE = "ActivatePopupItemBG";
constexpr float POPUP_APPEARANCE_DELAY = 0.2f;
constexpr float POPUP_BACKDROP_ALPHA = 0.82f;
constexpr float POPUP_BACKDROP_FADE_TIME = 1.0f;
} // namespace

// Recorded before ActivatePopupItemBG can move the item, because HidePopupItem needs the original
// place.
void View::Awake() {
    if (popUpItem)
        popupItemStartPos = popUpItem->transform()->localPosition();
}

void View::Init() {
    camera.Reset(gameObject()->GetComponentInChildren<engine::Camera>(true));
    // The camera only marks the close-up's pose; the level camera flies there.
    if (camera)
        camera->gameObject()->SetActive(false);
    for (const auto& component : components)
        if (component)
            component->ApplyDefaultId();
    Close();
}

void View::Open() {
    wasOpened = true;
    if (isPopup)
        Invoke(POPUP_APPEARANCE, POPUP_APPEARANCE_DELAY, [this] { ActivatePopupItemBG(); });
}

void View::Close() {
    ActivateComponents(false);
    if (isPopup && popUpItem)
        HidePopupItem();
    // Player input comes back on every close, popup or not, including the one made by Init.
    if (Services().player)
        Services().player->SetHandleInput(true);
}

void View::HidePopupItem() {
    // A popup closed within 0.2 s of opening still has its appearance pending; left alone, it
    // would show the item over a closed view.
    CancelInvoke(POPUP_APPEARANCE);
    popUpItem->SetActive(false);
    if (ILevel* played = Services().level.get())
        played->ResetIsPopupViewOpened();
    if (popupItemBackgroundObj)
        popupItemBackgroundObj->SetActive(false);
    if (popupItemStartPos != engine::Vec3(0))
        popUpItem->transform()->SetLocalPosition(popupItemStartPos);
}

// A plain view ignores its components' events; a derived view can override this to react.
void View::ReceiveComponentEvent(BaseComponent*, BaseComponent::ComponentEventType,
                                 const ComponentEventValue&) {}

void View::Shown() {
    ActivateComponents(true);
}

void View::ActivateComponents(bool flag) {
    for (const auto& component : components)
        if (component)
            component->Activate(flag);
}

void View::ActivatePopupItemBG() {
    if (!popUpItem)
        return;
    popUpItem->SetActive(true);
    if (engine::Camera* mainCamera = engine::Camera::main()) {
        engine::Transform* cam = mainCamera->transform();
        engine::Transform* item = popUpItem->transform();
        // With the camera at the origin facing +z and a distance of 3, the item lands at z = 3. It
        // is placed before LookAt, whose result depends on where it stands.
        item->SetPosition(cam->position() + popupItemDistanceToCamera * cam->forward());
        item->LookAt(cam->position());
        // Added after LookAt, which would otherwise overwrite it.
        if (popUpItemRotation != engine::Vec3(0))
            item->SetLocalEulerAngles(item->localEulerAngles() + popUpItemRotation);
    }
    if (!popupItemBackgroundObj)
        return;
    popupItemBackgroundObj->SetActive(true);
    if (auto* backdrop = popupItemBackgroundObj->GetComponent<engine::MeshRenderer>()) {
        // An earlier opening can leave the alpha at 0.82, and from there no fade would be seen.
        backdrop->material.colour.w = 0;
        engine::Tween::To<float>(
            backdrop, [backdrop] { return backdrop->material.colour.w; },
            [backdrop](float a) { backdrop->material.colour.w = a; }, POPUP_BACKDROP_ALPHA,
            POPUP_BACKDROP_FADE_TIME)
            .SetEase(engine::Ease::OutCubic);
    }
}

// wasOpened, popupItemStartPos, level and camera are run-time state and so are not listed.
void View::Reflect(engine::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("isEnabled", isEnabled);
    v.Field("walkOnFloorTap", walkOnFloorTap);
    v.Field("isPopup", isPopup);
    v.Field("hintEnabled", hintEnabled);
    v.Field("hidePlayerOnOpen", hidePlayerOnOpen);
    v.Field("popUpItem", popUpItem);
    v.Field("popupItemBackgroundObj", popupItemBackgroundObj);
    v.Field("popUpItemRotation", popUpItemRotation);
    v.Field("components", components);
    v.Field("interactable", interactable);
    v.Field("parent", parent);
    v.Field("popupItemDistanceToCamera", popupItemDistanceToCamera);
    v.Field("isCutScene", isCutScene);
    v.Field("isFinal", isFinal);
    v.Field("duration", duration);
    v.Field("isZoomEasingCustom", isZoomEasingCustom);
    engine::ReflectEase(v, "customEasingType", customEasingType);
    v.Field("inventoryItemId", inventoryItemId);
    v.Field("targetView", targetView);
    v.Field("tabletDistance", tabletDistance);
}
