#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Graphic;

// Hit testing and pointer events for the UI (an engine service).
//
// A hit is the topmost raycast-target graphic under a point: canvases by sort order, elements by
// hierarchy order, skipping inactive objects, disabled graphics, subtrees whose canvas groups do
// not block raycasts, and whatever lies outside an enclosing mask.  Events go to the behaviours
// that receive pointer events on the hit object, or on its nearest ancestor that has one.
class EventSystem {
public:
    explicit EventSystem(Engine& engine);

    // Pixels the pointer must move from the press before the press becomes a drag.
    float dragThreshold = 10;

    // Uses the layout as of the last canvas refresh (at most a frame old).
    Graphic* Raycast(Vec2 screenPoint) const;
    bool IsPointerOverUIObject(Vec2 screenPoint) const { return Raycast(screenPoint) != nullptr; }

    // The primary pointer's state for this frame, from the pointer router.  A press goes down to
    // the element under it; moving at least dragThreshold turns it into a drag of the nearest
    // element that takes drags (the pressed one is then released without a click, unless it takes
    // the drag itself); the release goes to the pressed element, with a click when released over
    // it.  A press that ends without a release (held and released both false) is cancelled: up
    // and end-drag, no click.  Returns whether the current press began over the UI, on every
    // frame of it including the release, so the router can keep it from 3D targets.
    bool ProcessPointer(bool pressedThisFrame, bool releasedThisFrame, bool held, Vec2 screenPosition);

    // The element receiving the current press (null when none, or after it became a drag of
    // another element).
    GameObject* pressedObject() const { return press_.handler.get(); }
    bool isDragging() const { return press_.dragging; }

private:
    void BeginPress(Vec2 position);
    void MovePress(Vec2 position);
    void EndPress(Vec2 position, bool released);

    struct Press {
        bool active = false;
        bool overUi = false;
        bool dragging = false;
        bool eligibleForClick = false;
        Ref<GameObject> handler;
        Ref<GameObject> dragHandler;
        PointerEventData data;
    };

    Engine& engine_;
    Press press_;
};

} // namespace engine
