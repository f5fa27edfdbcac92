#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "game/components/IComponentEventReceiver.h"

#include <string>
#include <vector>

namespace engine {
class Camera;
}
class Level;

// A close-up of part of a level.  The level opens it (the camera flies to its pose), calls
// Shown when the flight has ended (its components become touchable) and Close when it is left
// (they stop being touchable at once).  Popup views hold an inventory item up to the camera.
class View : public engine::Behaviour, public IComponentEventReceiver {
public:
    int id = 0;
    bool isEnabled = true;
    bool walkOnFloorTap = true;
    bool isPopup = false;
    bool wasOpened = false;
    bool hintEnabled = true;
    bool hidePlayerOnOpen = false;
    engine::Ref<engine::GameObject> popUpItem;
    engine::Ref<engine::GameObject> popupItemBackgroundObj;
    engine::Vec3 popUpItemRotation{0};
    engine::Vec3 popupItemStartPos{0};
    engine::Ref<Level> level;
    engine::Ref<engine::Camera> camera;
    std::vector<engine::Ref<BaseComponent>> components;
    // The hotspot (an Interactable) that opens the view.
    engine::Ref<engine::Behaviour> interactable;
    engine::Ref<View> parent;
    float popupItemDistanceToCamera = 3;
    bool isCutScene = false;
    bool isFinal = false;
    float duration = 3;
    bool isZoomEasingCustom = false;
    engine::Ease customEasingType = engine::Ease::OutCubic;
    std::string inventoryItemId;
    engine::Ref<View> targetView;
    float tabletDistance = 0;

    // Called once by the level at level start, after level is set: finds the pose camera, hides
    // it and closes the view.
    virtual void Init();
    virtual void Open();
    virtual void Close();
    void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                               const ComponentEventValue& value) override;
    virtual void Shown();

    void EnableHint(bool flag) { hintEnabled = flag; }
    // Shows the popup item in front of the main camera and fades in its backdrop.
    void ActivatePopupItemBG();
    void ActivateComponents(bool flag);
    // The easing of the flight into this view.
    engine::Ease zoomEasing() const { return isZoomEasingCustom ? customEasingType : engine::Ease::OutCubic; }

    void Awake() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "View"; }

private:
    void HidePopupItem();
};
